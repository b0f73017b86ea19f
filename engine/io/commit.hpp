#pragma once
// A commit of several files: all of them land, or none does, whatever instant
// the process is killed at. The background writer commits a batch so:
//   1. each file's temp is written beside it and flushed (files.hpp);
//   2. the journal, "commit.journal" in the batch's folder, names each temp
//      and its target; it is itself written by temp and rename, and that
//      rename is the commit point;
//   3. each temp is renamed over its target;
//   4. the journal is deleted.
// FinishInterruptedCommit runs when a data folder is first used (data_folder.cpp),
// before anything in it is read: a journal found there is finished (its
// temps were flushed before it was written; a temp already renamed is
// skipped), then every temp left in the folder and its subfolders is removed:
// without a journal it belongs to a commit that never happened.
// Journal text: the line "velmora-commit 1", then one line per file,
// "<temp>\t<target>", both relative to the journal's folder when inside it.
// A journal that does not read as one is logged, and removed with the temps.
// Leaves out: several writers on one folder.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/files.hpp"

namespace engine {

struct CommitEntry {
  std::filesystem::path temp;
  std::filesystem::path target;
};

std::filesystem::path CommitJournalPath(const std::filesystem::path& folder);
// Writes the journal atomically; the commit point of the batch.
WriteResult WriteCommitJournal(const std::filesystem::path& journal, const std::vector<CommitEntry>& entries);
// Finishes a commit a kill interrupted and clears stray temps; logs what it did.
void FinishInterruptedCommit(const std::filesystem::path& folder);

}  // namespace engine
