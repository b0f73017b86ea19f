/*
 * Checks the writer's merging, ordering, failure reports and batch commits on real files in the
 * test's data folder. Most tests suspend the writer to build a known queue, let it run with Drain,
 * and then call Step so that callbacks and waiting coroutines proceed on the main thread. The
 * batch tests use the stop hook to cut a commit short, then open the data folder again to trigger
 * its recovery. They work on the shared writer, so each TearDown lifts whatever hold or stop a
 * test left behind.
 */
#include "engine/io/background_writer.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/commit.hpp"
#include "engine/io/data_folder.hpp"
#include "tests/support/engine_fixture.hpp"

using namespace engine;

namespace {

class BackgroundWriterTest : public EngineFixture {
 protected:
  BackgroundWriter& writer = BackgroundWriter::Shared();
  std::filesystem::path Path(const std::string& name) const { return dataFolder.path() / name; }
  std::string Content(const std::string& name) const { return ReadFileText(Path(name)).data; }

  // A test that ends early while the writer is suspended would otherwise leave it held for the
  // next one.
  void TearDown() override { writer.Resume(); }
};

// Queues its read during the call and suspends there. The path is taken by value to outlive the
// caller's temporary, and the target of the pointer must live until the Step that resumes it.
Task<void> ReadInto(std::filesystem::path path, std::optional<ReadResult<Bytes>>* out) {
  *out = co_await ReadFileBytesAsync(std::move(path));
}

}  // namespace

TEST_F(BackgroundWriterTest, TheLastQueuedWriteOfAFileWinsAndEveryCallerHearsOfIt) {
  // Keeps the worker from taking the first write before the later ones arrive, which would make
  // the number of merges a matter of timing.
  writer.Suspend();
  std::vector<std::string> heard;
  auto note = [&heard](const std::string& tag) {
    return [&heard, tag](const WriteResult& result) { heard.push_back(tag + (result.Ok() ? " ok" : " failed")); };
  };
  writer.Write(Path("a.dat"), std::string_view("1"), note("a1"));
  writer.Write(Path("b.dat"), std::string_view("x"), note("b"));
  writer.Write(Path("a.dat"), std::string_view("2"), note("a2"));
  // Another spelling of the same file, which must give the same key although "sub" does not exist.
  writer.Write(dataFolder.path() / "sub" / ".." / "a.dat", std::string_view("3"), note("a3"));
  // Four requests leave two jobs: one for a.dat holding "3" and three callbacks, and one for
  // b.dat.
  EXPECT_EQ(writer.Pending(), 2u) << "the later writes of a.dat replace the queued one";

  writer.Drain();
  EXPECT_EQ(Content("a.dat"), "3");
  EXPECT_EQ(Content("b.dat"), "x");
  EXPECT_TRUE(heard.empty()) << "callbacks run on the main thread, inside a Step";
  Step();
  // b was asked for before a2 and a3, yet is heard last: their callbacks moved into the a.dat job,
  // which stands ahead of it.
  EXPECT_EQ(heard, (std::vector<std::string>{"a1 ok", "a2 ok", "a3 ok", "b ok"}));
}

TEST_F(BackgroundWriterTest, AFailedWriteIsLoggedAndReportedToItsCaller) {
  // A plain file where the next write needs a folder, so "blocker/record.dat" cannot be created.
  ASSERT_TRUE(WriteFileAtomic(Path("blocker"), "a file, not a folder").Ok());
  std::optional<WriteResult> reported;
  writer.Write(Path("blocker/record.dat"), std::string_view("data"),
               [&reported](const WriteResult& result) { reported = result; });
  std::filesystem::create_directories(Path("dir/inner"));
  writer.Write(Path("dir"), std::string_view("data"));  // a folder in the way, no callback
  writer.Drain();
  Step();

  ASSERT_TRUE(reported.has_value());
  EXPECT_FALSE(reported->Ok());
  const std::vector<std::string> errors = log.Texts(LogLevel::Error);
  // One error for each failed write, in queue order, so the first is the one about the blocker.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("Background write failed: "), std::string::npos);
  EXPECT_NE(errors[0].find("blocker"), std::string::npos) << errors[0];
  EXPECT_EQ(Content("blocker"), "a file, not a folder");
}

TEST_F(BackgroundWriterTest, AReadSeesTheWritesQueuedBeforeItAndResumesInAStep) {
  ASSERT_TRUE(WriteFileAtomic(Path("a.dat"), "old").Ok());
  // Holds the write back until both reads are queued behind it.
  writer.Suspend();
  writer.Write(Path("a.dat"), std::string_view("new"));
  std::optional<ReadResult<Bytes>> read;
  std::optional<ReadResult<Bytes>> missing;
  Task<void> first = ReadInto(Path("a.dat"), &read);
  Task<void> second = ReadInto(Path("none.dat"), &missing);
  writer.Resume();
  writer.Drain();
  // Drain has finished the read, but the coroutine resumes in a Step, so nothing has been stored
  // yet.
  EXPECT_FALSE(read.has_value());
  Step();

  ASSERT_TRUE(read.has_value());
  ASSERT_TRUE(read->Ok()) << read->error;
  EXPECT_EQ(std::string(read->data.begin(), read->data.end()), "new");
  ASSERT_TRUE(missing.has_value());
  // A missing file comes back as a status in the result, not as a failed task.
  EXPECT_EQ(missing->status, ReadStatus::Missing);
}

TEST_F(BackgroundWriterTest, AnOwnWriterWritesEverythingQueuedBeforeItGoes) {
  {
    BackgroundWriter own;
    // Still suspended when the scope ends, so the files appear only because the destructor's Drain
    // lifts the hold.
    own.Suspend();
    for (int i = 0; i < 5; ++i) own.Write(Path("f" + std::to_string(i)), std::to_string(i));
  }
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Content("f" + std::to_string(i)), std::to_string(i));
}

namespace {

// Three files of a batch, one in a subfolder, each "old" before it.
class WriteBatchTest : public BackgroundWriterTest {
 protected:
  // The batch writes its temps and does its renames in this order, which fixes what each step
  // number below refers to.
  const std::vector<std::string> names{"a.dat", "b.dat", "sub/c.dat"};

  void WriteOld() {
    for (const auto& name : names) ASSERT_TRUE(WriteFileAtomic(Path(name), "old").Ok());
  }
  // The batch closes when the function returns, so the commit is queued by then but not
  // necessarily done.
  void CommitNew() {
    WriteBatch commit(writer, dataFolder.path());
    for (const auto& name : names) writer.Write(Path(name), std::string_view("new"));
  }
  std::vector<std::string> Contents() const {
    std::vector<std::string> contents;
    for (const auto& name : names) contents.push_back(Content(name));
    return contents;
  }
  // Searches subfolders as well, because the temp of sub/c.dat would lie beside its target.
  std::vector<std::string> LeftOver() const {
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder.path())) {
      const std::string name = entry.path().filename().string();
      if (IsTempFileName(name) || name == "commit.journal") left.push_back(name);
    }
    return left;
  }
  void TearDown() override {
    // The stop would outlive the test on the shared writer and silently drop the writes of later
    // ones.
    writer.ClearStop();
    BackgroundWriterTest::TearDown();
  }
};

}  // namespace

TEST_F(WriteBatchTest, AKillAfterAnyStepLeavesEveryFileOldOrEveryFileNewOnceTheFolderIsOpenedAgain) {
  // Steps: three temps, the journal, three renames.
  const std::vector<std::string> oldAll(3, "old"), newAll(3, "new");
  for (std::size_t step = 0; step < 7; ++step) {
    SCOPED_TRACE("stopped after step " + std::to_string(step));
    // Writes the files directly rather than through the writer, so every round starts from the
    // same content.
    WriteOld();
    writer.StopAfterBatchStep(step);
    CommitNew();
    // A job of its own behind the batch. Once the stop is reached the worker takes it off the
    // queue without writing, so the Drain still returns.
    writer.Write(Path("after.dat"), std::string_view("later"));
    writer.Drain();
    ASSERT_TRUE(writer.Stopped());
    EXPECT_FALSE(std::filesystem::exists(Path("after.dat"))) << "nothing is written after the kill";
    // Cleared before the folder is opened, so that the recovery does not run against a stopped
    // writer.
    writer.ClearStop();

    DataFolder::SetPath(dataFolder.path());  // the next start opens the folder again
    // The returned path is not needed; the call is made for the recovery that comes with opening
    // the folder.
    DataFolder::Path();
    // After step 2 there are three temps but no journal, so the old files stand. After step 3 the
    // journal exists with no rename done, and the recovery carries out all three.
    EXPECT_EQ(Contents(), step < 3 ? oldAll : newAll) << "the journal's rename is the commit point";
    EXPECT_TRUE(LeftOver().empty());
  }
  WriteOld();
  // The seven steps count from 0 to 6, so the value 7 is never met and the commit runs to its end.
  writer.StopAfterBatchStep(7);
  CommitNew();
  writer.Drain();
  EXPECT_FALSE(writer.Stopped()) << "a batch of three files has seven steps";
  EXPECT_EQ(Contents(), newAll);
  EXPECT_TRUE(LeftOver().empty());
}

TEST_F(WriteBatchTest, NestedBatchesAreOneCommitWhoseLastWritesWinAndReadsQueuedAfterSeeIt) {
  WriteOld();
  writer.Suspend();
  writer.Write(Path("a.dat"), std::string_view("before"));
  std::optional<ReadResult<Bytes>> read;
  {
    WriteBatch outer(writer, dataFolder.path());
    writer.Write(Path("a.dat"), std::string_view("first"));
    {
      WriteBatch inner(writer, dataFolder.path());
      writer.Write(Path("b.dat"), std::string_view("inner"));
    }
    // That one job is the "before" write; the held batch is not counted until the outer scope
    // closes.
    EXPECT_EQ(writer.Pending(), 1u) << "the inner batch joins the outer one";
    // Written after the inner scope has closed but still held, and it replaces "first" within the
    // same commit.
    writer.Write(Path("a.dat"), std::string_view("last"));
  }
  Task<void> reading = ReadInto(Path("a.dat"), &read);
  writer.Write(Path("a.dat"), std::string_view("after"));
  // The "before" write, the batch, the read and the "after" write. Queuing the batch erased the
  // index entry for a.dat, so "after" could not merge into "before".
  EXPECT_EQ(writer.Pending(), 4u) << "a write after the batch does not slip into the write before it";
  writer.Resume();
  writer.Drain();
  Step();
  ASSERT_TRUE(read.has_value() && read->Ok());
  // The read stands between the batch and the "after" write, so it sees the batch's last value.
  EXPECT_EQ(std::string(read->data.begin(), read->data.end()), "last");
  EXPECT_EQ(Content("a.dat"), "after");
  EXPECT_EQ(Content("b.dat"), "inner");
  EXPECT_TRUE(LeftOver().empty());
}

TEST_F(WriteBatchTest, AJournalThatDoesNotReadIsLoggedAndDroppedWithItsTemps) {
  WriteOld();
  // Makes a real temp beside a.dat, so the test can show that a refused journal takes its temp
  // with it.
  const TempFile temp = WriteTempFile(Path("a.dat"), AsByteSpan("new"));
  ASSERT_TRUE(temp.Ok());
  // A journal naming a file outside its temp's folder is refused whole.
  ASSERT_TRUE(WriteFileAtomic(CommitJournalPath(dataFolder.path()),
                              "velmora-commit 1\n" + temp.temp.filename().string() + "\tsub/c.dat\n")
                  .Ok());
  DataFolder::SetPath(dataFolder.path());
  DataFolder::Path();
  // The refusal leaves the targets alone: neither a.dat nor the named sub/c.dat receives the
  // temp's "new".
  EXPECT_EQ(Contents(), std::vector<std::string>(3, "old"));
  EXPECT_TRUE(LeftOver().empty());
  const std::vector<std::string> errors = log.Texts(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("does not read"), std::string::npos) << errors[0];
}
