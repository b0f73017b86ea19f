/*
 * Exercises the file functions on a real folder, with a fresh fixture for each test. The first
 * tests cover content, names and errors, and several compare the full folder listing so that a
 * leftover temp shows up. The last one forks a child that keeps rewriting a file while the parent
 * reads it, then kills the child and reads once more.
 */
#include "engine/io/files.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/engine_fixture.hpp"

using namespace engine;

namespace {

class FilesTest : public ::testing::Test {
 protected:
  TempDataFolder folder;
  std::filesystem::path Path(const std::string& name) const { return folder.path() / name; }

  // Names in the folder, hidden temp files included.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no set order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
  }
};

}  // namespace

TEST_F(FilesTest, WriteReplacesTheWholeFileAndLeavesNoTempFile) {
  ASSERT_TRUE(WriteFileAtomic(Path("a.dat"), std::string(1000, 'x')).Ok());
  // The length is given because the leading zero byte would end a C string. The 0xff and the line
  // ends would show up any text conversion, and 5 bytes over 1000 would show up an old tail.
  const std::string binary("\x00\x01\xff\n\r", 5);
  ASSERT_TRUE(WriteFileAtomic(Path("a.dat"), binary).Ok());

  const ReadResult<Bytes> bytes = ReadFileBytes(Path("a.dat"));
  ASSERT_TRUE(bytes.Ok()) << bytes.error;
  EXPECT_EQ(bytes.data, Bytes(binary.begin(), binary.end()));
  EXPECT_EQ(ReadFileText(Path("a.dat")).data, binary);
  EXPECT_EQ(Names(), std::vector<std::string>{"a.dat"});
}

TEST_F(FilesTest, WriteCreatesMissingFoldersAndEmptyFiles) {
  const std::filesystem::path nested = Path("UserData/store/UserData");
  ASSERT_TRUE(WriteFileAtomic(nested, std::string_view()).Ok());
  const ReadResult<std::string> text = ReadFileText(nested);
  // An empty file must read as Ok with no data, not as Missing.
  EXPECT_TRUE(text.Ok());
  EXPECT_EQ(text.data, "");
}

TEST_F(FilesTest, TheLongestNameAnAtomicWriteTakesIsWrittenWithItsTempFile) {
  // The extra bytes add up to 37, so the longest name is 255 - 37 = 218 bytes.
  const std::string longest(kMaxAtomicFileNameBytes, 'n');
  ASSERT_TRUE(WriteFileAtomic(Path(longest), std::string_view("x")).Ok());
  EXPECT_EQ(Names(), std::vector<std::string>{longest});
  // 245 bytes fit as a name by themselves, but with a five-digit pid and counter 1 the temp's name
  // takes 245 + 1 + 5 + 5 + 1 + 1 = 258.
  EXPECT_FALSE(WriteFileAtomic(Path(std::string(kMaxFileNameBytes - 10, 'n')), std::string_view("x")).Ok())
      << "a name the temp file cannot carry";
}

TEST_F(FilesTest, ReadTellsMissingFromUnreadable) {
  const ReadResult<Bytes> missing = ReadFileBytes(Path("none.dat"));
  EXPECT_EQ(missing.status, ReadStatus::Missing);
  EXPECT_NE(missing.error.find("none.dat"), std::string::npos);

  std::filesystem::create_directory(Path("folder"));
  // On Linux a folder opens read-only without error and the read then fails, so this covers the
  // failure after the open.
  const ReadResult<std::string> folderRead = ReadFileText(Path("folder"));
  EXPECT_EQ(folderRead.status, ReadStatus::Failed);
  EXPECT_NE(folderRead.error.find("folder"), std::string::npos) << folderRead.error;
  EXPECT_TRUE(folderRead.data.empty());
}

TEST_F(FilesTest, AFailedWriteReportsItAndKeepsTheOldContent) {
  ASSERT_TRUE(WriteFileAtomic(Path("a.dat"), "old").Ok());
  // A folder in the way of the target: the rename cannot replace it.
  std::filesystem::create_directories(Path("b.dat/inner"));
  const WriteResult overFolder = WriteFileAtomic(Path("b.dat"), "new");
  // The temp was fully written before the rename failed; the listing at the end shows that it was
  // removed.
  EXPECT_FALSE(overFolder.Ok());
  EXPECT_NE(overFolder.error.find("b.dat"), std::string::npos) << overFolder.error;

  // A file where a parent folder should be.
  const WriteResult underFile = WriteFileAtomic(Path("a.dat/child"), "new");
  EXPECT_FALSE(underFile.Ok());
  EXPECT_EQ(ReadFileText(Path("a.dat")).data, "old");
  EXPECT_EQ(Names(), (std::vector<std::string>{"a.dat", "b.dat"}));
}

// A child process rewrites the file with ever new versions until it is killed
// with SIGKILL; every read, during the run and after the kill, must find one
// complete version (its header names the length and the fill byte).
TEST_F(FilesTest, AProcessKilledWhileWritingNeverLeavesATornFile) {
  const std::filesystem::path file = Path("record.dat");
  auto content = [](int version) {
    // Sizes run from 4096 at version 0 to 304096 at version 6 and drop back to 4096 at 7, so a mix
    // of two versions does not match either.
    const std::size_t size = 4096 + static_cast<std::size_t>(version % 7) * 50000;
    const std::string header = std::to_string(version) + ":" + std::to_string(size) + ":";
    return header + std::string(size, static_cast<char>('a' + version % 26));
  };
  auto isComplete = [&](const std::string& text) -> int {
    const std::size_t colon = text.find(':');
    // A missing colon is npos, which is above 9, so empty text gives -1. Nine digits at most also
    // keep stoi within an int.
    if (colon == 0 || colon > 9 || text.find_first_not_of("0123456789") < colon) return -1;
    const int version = std::stoi(text.substr(0, colon));
    return text == content(version) ? version : -1;
  };
  ASSERT_TRUE(WriteFileAtomic(file, content(0)).Ok());

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    for (int version = 1;; ++version) {
      // _exit skips destructors and the test runner, so the child cannot clean up the folder the
      // parent still uses.
      if (!WriteFileAtomic(file, content(version)).Ok()) ::_exit(3);
    }
  }
  struct Reaper {
    pid_t pid;
    // A failed ASSERT returns from the test early; this destructor then still kills and reaps the
    // child.
    ~Reaper() {
      if (pid <= 0) return;  // never kill(-1): that would signal every process
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  } reaper{child};

  int lastSeen = 0;
  int exited = 0;
  // waitpid with WNOHANG gives 0 while the child runs, so the loop also ends if the child exits by
  // itself.
  while (lastSeen < 40 && ::waitpid(child, &exited, WNOHANG) == 0) {
    const ReadResult<std::string> read = ReadFileText(file);
    ASSERT_TRUE(read.Ok()) << read.error;
    const int version = isComplete(read.data);
    // Equal is allowed, as two reads may meet the same version; a torn text gives -1 and fails.
    ASSERT_GE(version, lastSeen) << "torn or older content while the child writes";
    lastSeen = version;
  }
  ASSERT_GE(lastSeen, 40) << "the child stopped writing";
  ASSERT_EQ(::kill(child, SIGKILL), 0);
  ASSERT_EQ(::waitpid(child, &exited, 0), child);
  reaper.pid = 0;  // reaped; nothing left to kill
  // Tells death by the signal from the child's own exit with code 3.
  ASSERT_TRUE(WIFSIGNALED(exited));

  const ReadResult<std::string> after = ReadFileText(file);
  ASSERT_TRUE(after.Ok());
  // The child may have finished more versions between the last read and the kill, hence at least
  // lastSeen.
  EXPECT_GE(isComplete(after.data), lastSeen);
}
