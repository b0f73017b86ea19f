/*
 * Runs the downloader against a local file server and checks the sprite or the log text that comes
 * out. PngHead builds just enough of a picture for its size to be read, the server serves it under
 * a path, and Download steps the engine until the task ends. The cases cover a good picture,
 * answers that are refused and a server too slow for the time-out. They share the fixture's
 * engine, log and server.
 */
#include "kit/services/image_download_manager.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/engine_fixture.hpp"
#include "tests/support/file_server.hpp"
#include "tests/support/real_wait.hpp"

namespace {

// The first bytes of a PNG of the given size: signature and header chunk.
std::string PngHead(std::uint32_t width, std::uint32_t height) {
  // The length is given because the text holds zero bytes, at which a plain C string would end: 8
  // of signature, 4 of chunk length, 4 of chunk name.
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (const std::uint32_t value : {width, height}) {
    // Highest byte first, as PNG stores numbers: 64 becomes 00 00 00 40.
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift & 0xff);
  }
  return bytes + std::string("\x08\x06\0\0\0", 5);
}

class ImageDownloadTest : public EngineFixture {
 protected:
  FileServer server;
  ImageDownloadManager* images = engine::GameObject::Create("Images")->AddComponent<ImageDownloadManager>();

  std::optional<DownloadedSprite> Download(const std::string& path) {
    auto task = images->DownloadImageFromUrl(server.Url(path));
    // EXPECT rather than ASSERT, since ASSERT can only be used in a function that returns void.
    EXPECT_TRUE(StepUntil(engine, [&] { return task.IsCompleted(); }));
    return task.Result();
  }
};

TEST_F(ImageDownloadTest, APictureBecomesASpriteOfItsWholeSizeWithACentrePivot) {
  const std::string png = PngHead(64, 32);
  server.Serve("/avatar.png", png);
  const auto sprite = Download("/avatar.png");
  ASSERT_TRUE(sprite.has_value());
  EXPECT_EQ(sprite->width, 64);
  EXPECT_EQ(sprite->height, 32);
  EXPECT_EQ(sprite->pivotX, 0.5f);
  EXPECT_EQ(sprite->pivotY, 0.5f);
  EXPECT_EQ(sprite->texture.size(), png.size());
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ImageDownloadTest, AFailureGivesNoSpriteAndTheReasonInTheLog) {
  struct Case {
    const char* path;
    const char* reason;
  };
  server.Serve("/text", "hello, not a picture");
  // The signature is right here, so this case shows that a zero width alone is enough for a
  // refusal.
  server.Serve("/empty-size.png", PngHead(0, 10));
  const Case cases[] = {
      {"/missing.png", "Download image failed: HTTP/1.1 404 Not Found"},
      {"/text", "Download image failed: the answer is not a PNG image"},
      {"/empty-size.png", "Download image failed: the answer is not a PNG image"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Two cases expect the same text, so a line left from the one before could pass for this
    // one's.
    log.Clear();
    EXPECT_FALSE(Download(c.path).has_value());
    EXPECT_TRUE(log.Contains(c.reason)) << c.reason;
  }
}

TEST_F(ImageDownloadTest, AServerThatNeverAnswersIsGivenUpAfterTheTimeOut) {
  server.Serve("/stalled.png", PngHead(8, 8));
  server.HoldUntilInFlight(100, 5000);  // every request is held for 5 s
  // Must stay well under the 5 s hold, or the answer would arrive before the time-out.
  images->requestTimeoutSeconds = 1;
  EXPECT_FALSE(Download("/stalled.png").has_value());
  EXPECT_TRUE(log.Contains("Download image failed: Request timeout"));
}

}  // namespace
