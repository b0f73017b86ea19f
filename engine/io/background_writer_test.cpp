#include "engine/io/background_writer.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/engine_fixture.hpp"

using namespace engine;

namespace {

class BackgroundWriterTest : public EngineFixture {
 protected:
  BackgroundWriter& writer = BackgroundWriter::Shared();
  std::filesystem::path Path(const std::string& name) const { return dataFolder.path() / name; }
  std::string Content(const std::string& name) const { return ReadFileText(Path(name)).data; }

  void TearDown() override { writer.Resume(); }
};

Task<void> ReadInto(std::filesystem::path path, std::optional<ReadResult<Bytes>>* out) {
  *out = co_await ReadFileBytesAsync(std::move(path));
}

}  // namespace

TEST_F(BackgroundWriterTest, TheLastQueuedWriteOfAFileWinsAndEveryCallerHearsOfIt) {
  writer.Suspend();
  std::vector<std::string> heard;
  auto note = [&heard](const std::string& tag) {
    return [&heard, tag](const WriteResult& result) { heard.push_back(tag + (result.Ok() ? " ok" : " failed")); };
  };
  writer.Write(Path("a.dat"), std::string_view("1"), note("a1"));
  writer.Write(Path("b.dat"), std::string_view("x"), note("b"));
  writer.Write(Path("a.dat"), std::string_view("2"), note("a2"));
  writer.Write(dataFolder.path() / "sub" / ".." / "a.dat", std::string_view("3"), note("a3"));
  EXPECT_EQ(writer.Pending(), 2u) << "the later writes of a.dat replace the queued one";

  writer.Drain();
  EXPECT_EQ(Content("a.dat"), "3");
  EXPECT_EQ(Content("b.dat"), "x");
  EXPECT_TRUE(heard.empty()) << "callbacks run on the main thread, inside a Step";
  Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"a1 ok", "a2 ok", "a3 ok", "b ok"}));
}

TEST_F(BackgroundWriterTest, AFailedWriteIsLoggedAndReportedToItsCaller) {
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
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("Background write failed: "), std::string::npos);
  EXPECT_NE(errors[0].find("blocker"), std::string::npos) << errors[0];
  EXPECT_EQ(Content("blocker"), "a file, not a folder");
}

TEST_F(BackgroundWriterTest, AReadSeesTheWritesQueuedBeforeItAndResumesInAStep) {
  ASSERT_TRUE(WriteFileAtomic(Path("a.dat"), "old").Ok());
  writer.Suspend();
  writer.Write(Path("a.dat"), std::string_view("new"));
  std::optional<ReadResult<Bytes>> read;
  std::optional<ReadResult<Bytes>> missing;
  Task<void> first = ReadInto(Path("a.dat"), &read);
  Task<void> second = ReadInto(Path("none.dat"), &missing);
  writer.Resume();
  writer.Drain();
  EXPECT_FALSE(read.has_value());
  Step();

  ASSERT_TRUE(read.has_value());
  ASSERT_TRUE(read->Ok()) << read->error;
  EXPECT_EQ(std::string(read->data.begin(), read->data.end()), "new");
  ASSERT_TRUE(missing.has_value());
  EXPECT_EQ(missing->status, ReadStatus::Missing);
}

TEST_F(BackgroundWriterTest, AnOwnWriterWritesEverythingQueuedBeforeItGoes) {
  {
    BackgroundWriter own;
    own.Suspend();
    for (int i = 0; i < 5; ++i) own.Write(Path("f" + std::to_string(i)), std::to_string(i));
  }
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Content("f" + std::to_string(i)), std::to_string(i));
}
