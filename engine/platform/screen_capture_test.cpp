/*
 * Captures into temporary folders and checks the PNG's signature, dimensions and minimum size,
 * then the error reported for an impossible path.
 */
#include "engine/platform/screen_capture.hpp"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/io/files.hpp"
#include "engine/time/application.hpp"
#include "tests/support/engine_fixture.hpp"

using namespace engine;

namespace {

std::uint32_t BigEndianAt(const Bytes& bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) | (std::uint32_t{bytes[at + 2]} << 8) |
         bytes[at + 3];
}

TEST(ScreenCaptureTest, WritesAPngOfTheScreensSizeIntoANewFolder) {
  TempDataFolder dir;
  // The screen size is global, so it is saved here and put back before the first ASSERT, which
  // could leave the test early.
  const int width = Screen::width, height = Screen::height;
  Screen::SetResolution(300, 200);
  const auto file = dir.path() / "shots" / "a.png";
  EXPECT_EQ(ScreenCapture::CaptureScreenshot(file), "");
  Screen::SetResolution(width, height);
  const ReadResult<Bytes> read = ReadFileBytes(file);
  ASSERT_TRUE(read.Ok()) << read.error;
  const Bytes& png = read.data;
  // The signature takes 8 bytes and the header chunk 25 (length 4, type 4, data 13, checksum 4).
  // The width therefore starts at 8 + 4 + 4 = 16.
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(Bytes(png.begin(), png.begin() + 8), (Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
  EXPECT_EQ(BigEndianAt(png, 16), 300u);
  EXPECT_EQ(BigEndianAt(png, 20), 200u);
  // The image data holds every row: (300 + 1) bytes by 200 rows, stored.
  EXPECT_GT(png.size(), 301u * 200u);
}

TEST(ScreenCaptureTest, AFolderThatCannotBeMadeIsReported) {
  TempDataFolder dir;
  // A plain file stands where the folder would have to be.
  ASSERT_TRUE(WriteFileAtomic(dir.path() / "file", Bytes{1}).Ok());
  EXPECT_NE(ScreenCapture::CaptureScreenshot(dir.path() / "file" / "a.png"), "");
}

}  // namespace
