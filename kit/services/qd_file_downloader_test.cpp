/*
 * Drives the downloader against a local file server, stepping the engine until each task
 * completes. The tests judge a download by its result, by what is left at the target path, by the
 * number of requests the server counted and by the logged error. Together they cover the final
 * failures, the retried ones and the rule that a failure leaves the target as it was.
 */
#include "kit/services/qd_file_downloader.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/crypto/crypto.hpp"
#include "engine/io/files.hpp"
#include "tests/support/engine_fixture.hpp"
#include "tests/support/file_server.hpp"
#include "tests/support/real_wait.hpp"

namespace {

namespace fs = std::filesystem;

std::string Md5(const std::string& text) { return engine::crypto::Md5Hex(engine::crypto::AsBytes(text)); }

class FileDownloaderTest : public EngineFixture {
 protected:
  FileServer server;
  QDFileDownloader downloader;

  // Replaces the default pause of 2000 ms, so tests that retry stay quick.
  void SetUp() override { downloader.retryDelayMs = 10; }

  template <class T>
  T Await(engine::Task<T> task) {
    // EXPECT rather than ASSERT, because a fatal gtest assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(StepUntil(engine, [&] { return task.IsCompleted(); }));
    return task.Result();
  }
  std::string Read(const fs::path& path) { return engine::ReadFileText(path).data; }
};

TEST_F(FileDownloaderTest, OnlyAFileInPlaceIsASuccessAndAFailureKeepsTheOldCopy) {
  server.Serve("/good", "new bytes");
  server.Serve("/missing", "gone", 404);
  server.Serve("/busy", "later", 503);
  struct Case {
    const char* name;
    std::string url;
    std::string md5;
    engine::WebResult result;
  };
  // Download makes a single try, so the 503 case ends in a ProtocolError at once, although
  // TryDownloadUntilSuccess would repeat it.
  const Case cases[] = {
      {"arrived", server.Url("/good"), Md5("new bytes"), engine::WebResult::Success},
      {"arrived, no checksum asked", server.Url("/good"), "", engine::WebResult::Success},
      {"not found", server.Url("/missing"), "", engine::WebResult::ProtocolError},
      {"server error", server.Url("/busy"), "", engine::WebResult::ProtocolError},
      {"nobody listening", "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/x", "", engine::WebResult::ConnectionError},
      {"wrong checksum", server.Url("/good"), Md5("other bytes"), engine::WebResult::DataProcessingError},
      {"plain http off the machine", "http://levels.example.com/good", "", engine::WebResult::DataProcessingError},
  };
  const fs::path target = dataFolder.path() / "Levels" / "level.dat";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The old copy is put back for each case, so the new bytes of an earlier success cannot pass
    // for the result of a later one.
    fs::create_directories(target.parent_path());
    ASSERT_TRUE(engine::WriteFileAtomic(target, "old copy").Ok());
    EXPECT_EQ(Await(downloader.Download(c.url, target, c.md5)), c.result);
    EXPECT_EQ(Read(target), c.result == engine::WebResult::Success ? "new bytes" : "old copy");
    // A single entry in the folder shows that no temporary file is left beside the target, whether
    // the download succeeded or failed.
    EXPECT_EQ(std::distance(fs::directory_iterator(target.parent_path()), fs::directory_iterator()), 1);
  }
}

TEST_F(FileDownloaderTest, AFileThatCannotBeStoredIsNoSuccess) {
  server.Serve("/good", "bytes");
  // The target's folder is a file, so nothing can be written there.
  ASSERT_TRUE(engine::WriteFileAtomic(dataFolder.path() / "Levels", "a file, not a folder").Ok());
  const fs::path target = dataFolder.path() / "Levels" / "level.dat";
  EXPECT_EQ(Await(downloader.Download(server.Url("/good"), target)), engine::WebResult::DataProcessingError);
  EXPECT_FALSE(Await(downloader.TryDownloadUntilSuccess(server.Url("/good"), target)));
  // One request comes from Download and one from TryDownloadUntilSuccess, which could have made up
  // to four.
  EXPECT_EQ(server.Requests("/good"), 2);  // not retried: it would fail the same way
  EXPECT_TRUE(log.ContainsPart("Cannot download level.dat: cannot store it"));
}

TEST_F(FileDownloaderTest, AServerThatNeverAnswersIsGivenUpAfterTheTimeOut) {
  server.Serve("/stalled", "bytes");
  server.HoldUntilInFlight(100, 5000);  // every request is held for 5 s
  // Shorter than the 5 s hold, so the client gives up before the server answers.
  downloader.requestTimeoutSeconds = 1;
  downloader.maxAttempts = 2;
  const fs::path target = dataFolder.path() / "level.dat";
  EXPECT_FALSE(Await(downloader.TryDownloadUntilSuccess(server.Url("/stalled"), target)));
  // Two requests show that a time-out counts as transient and that maxAttempts ends the loop.
  EXPECT_EQ(server.Requests("/stalled"), 2);
  EXPECT_TRUE(log.ContainsPart("Cannot download level.dat: Request timeout"));
  EXPECT_FALSE(fs::exists(target));
}

}  // namespace
