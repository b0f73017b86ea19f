/*
 * Writes the journal that makes a batch of renames one commit, and replays a journal that a killed
 * process left behind. The state between the two lives on disk, not in memory. On replay the whole
 * journal is parsed before the first rename, so a bad last line stops the earlier entries too.
 * Stray temps are swept after the replay because a journaled temp may still hold new content that
 * has not reached its target.
 */
#include "engine/io/commit.hpp"

#include <set>
#include <sstream>
#include <system_error>

#include "engine/core/log.hpp"

namespace engine {
namespace {

constexpr std::string_view kHeader = "velmora-commit 1";

std::string Relative(const std::filesystem::path& path, const std::filesystem::path& folder) {
  const std::filesystem::path relative = path.lexically_normal().lexically_relative(folder.lexically_normal());
  // lexically_relative gives an empty path when no relative form exists, and one starting with
  // ".." when the file lies outside. Both are stored unchanged: for folder /d, /d/s/a becomes
  // "s/a" while /e/a stays "/e/a".
  if (relative.empty() || *relative.begin() == "..") return path.string();
  return relative.string();
}

std::filesystem::path Resolve(const std::string& name, const std::filesystem::path& folder) {
  const std::filesystem::path path(name);
  return path.is_absolute() ? path : folder / path;
}

// The entries of a journal, or false when it does not read as one.
bool ParseJournal(const std::string& text, const std::filesystem::path& folder, std::vector<CommitEntry>& entries) {
  std::istringstream lines(text);
  std::string line;
  if (!std::getline(lines, line) || line != kHeader) return false;
  while (std::getline(lines, line)) {
    if (line.empty()) continue;
    const auto tab = line.find('\t');
    // Both sides of the first tab need text: "a\t" has its tab at 1 and size 2, so tab + 1 == size
    // refuses it.
    if (tab == std::string::npos || tab == 0 || tab + 1 == line.size()) return false;
    const std::filesystem::path temp = Resolve(line.substr(0, tab), folder);
    const std::filesystem::path target = Resolve(line.substr(tab + 1), folder);
    // A temp lies beside its target and carries the temp mark, so a damaged
    // journal cannot rename arbitrary files.
    if (temp.parent_path() != target.parent_path() || !IsTempFileName(temp.filename().string())) return false;
    // Entries pushed before a bad line stay in the vector when false is returned, so a caller must
    // not use them then.
    entries.push_back({temp, target});
  }
  return true;
}

void FinishJournal(const std::filesystem::path& journal, const std::filesystem::path& folder) {
  const ReadResult<std::string> read = ReadFileText(journal);
  // The usual start: no journal means that no commit was cut short.
  if (read.status == ReadStatus::Missing) return;
  std::vector<CommitEntry> entries;
  if (!read.Ok() || !ParseJournal(read.data, folder, entries)) {
    Log::Error("The commit journal " + journal.string() + " does not read; its commit is dropped");
  } else {
    std::set<std::filesystem::path> folders;
    std::size_t finished = 0;
    for (const CommitEntry& entry : entries) {
      std::error_code ec;
      if (!std::filesystem::exists(entry.temp, ec)) continue;  // renamed before the kill
      if (const WriteResult result = ReplaceWithTemp(entry.temp, entry.target); !result.Ok()) {
        Log::Error("Cannot finish the interrupted commit: " + result.error);
        continue;
      }
      folders.insert(entry.target.parent_path());
      ++finished;
    }
    // Synced before the journal is removed: if its removal reached the disk first, a power cut
    // could undo a rename with nothing left to replay it.
    for (const auto& each : folders) SyncFolder(each);
    Log::Info("Finished an interrupted commit: " + std::to_string(finished) + " of " +
              std::to_string(entries.size()) + " files were still to be renamed");
  }
  std::error_code ec;
  std::filesystem::remove(journal, ec);
  SyncFolder(folder);
}

void RemoveStrayTemps(const std::filesystem::path& folder) {
  std::error_code ec;
  std::vector<std::filesystem::path> temps;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file(ec) && IsTempFileName(it->path().filename().string())) temps.push_back(it->path());
  }
  // Deleted only after the walk, so the iterator does not run over folders that are changing under
  // it.
  for (const auto& temp : temps) std::filesystem::remove(temp, ec);
  if (!temps.empty()) Log::Info("Removed " + std::to_string(temps.size()) + " temp files of unfinished writes");
}

}  // namespace

std::filesystem::path CommitJournalPath(const std::filesystem::path& folder) { return folder / "commit.journal"; }

WriteResult WriteCommitJournal(const std::filesystem::path& journal, const std::vector<CommitEntry>& entries) {
  const std::filesystem::path folder = journal.parent_path();
  std::string text(kHeader);
  text += '\n';
  // With the journal in /d, temp /d/.a.tmp-7-0 and target /d/a give the line ".a.tmp-7-0\ta".
  for (const CommitEntry& entry : entries) text += Relative(entry.temp, folder) + '\t' + Relative(entry.target, folder) + '\n';
  return WriteFileAtomic(journal, text);
}

void FinishInterruptedCommit(const std::filesystem::path& folder) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return;
  FinishJournal(CommitJournalPath(folder), folder);
  RemoveStrayTemps(folder);
}

}  // namespace engine
