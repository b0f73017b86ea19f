/*
 * Builds a black PNG in memory and writes it out in one go. The pixel rows are wrapped in an
 * uncompressed zlib stream, and PutChunk frames that and the header with their length and
 * checksum, so no compression library is needed.
 */
#include "engine/platform/screen_capture.hpp"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/io/files.hpp"
#include "engine/time/application.hpp"

namespace engine {
namespace {

// Passing an earlier result as crc continues that checksum over more data; the table is built
// once, on first use.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

void PutBigEndian(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(Bytes& out, std::string_view type, const Bytes& data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  // The checksum covers the chunk's type and data but not its length, so the start is noted after
  // the length is written.
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  PutBigEndian(out, Crc32(out.data() + typeAt, out.size() - typeAt));
}

// A zlib stream of stored (uncompressed) deflate blocks.
Bytes StoredZlib(const Bytes& raw) {
  Bytes out{0x78, 0x01};
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  std::size_t at = 0;
  // Runs at least once, so empty input still gets its final block. A stored block holds at most
  // 65535 bytes: a 1920 by 1080 screen gives 1921 * 1080 = 2074680 bytes, hence 31 full blocks and
  // a last one of 43095.
  do {
    const std::size_t length = std::min<std::size_t>(raw.size() - at, 65535);
    const bool last = at + length == raw.size();
    out.push_back(last ? 1 : 0);
    out.push_back(static_cast<std::uint8_t>(length));
    out.push_back(static_cast<std::uint8_t>(length >> 8));
    // The format repeats the length with its bits inverted, as a check.
    out.push_back(static_cast<std::uint8_t>(~length));
    out.push_back(static_cast<std::uint8_t>(~length >> 8));
    out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at), raw.begin() + static_cast<std::ptrdiff_t>(at + length));
    at += length;
  } while (at < raw.size());
  PutBigEndian(out, (b << 16) | a);
  return out;
}

}  // namespace

std::string ScreenCapture::CaptureScreenshot(const std::filesystem::path& file) {
  // PNG does not allow a zero width or height, so each is raised to at least 1.
  const auto width = static_cast<std::uint32_t>(std::max(Screen::width, 1));
  const auto height = static_cast<std::uint32_t>(std::max(Screen::height, 1));
  Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  PutBigEndian(header, width);
  PutBigEndian(header, height);
  header.insert(header.end(), {8, 0, 0, 0, 0});  // 8-bit greyscale, no interlace
  PutChunk(png, "IHDR", header);
  // Each row: filter type 0, then one black byte per pixel.
  PutChunk(png, "IDAT", StoredZlib(Bytes(static_cast<std::size_t>(width + 1) * height, 0)));
  PutChunk(png, "IEND", {});
  return WriteFileAtomic(file, png).error;
}

}  // namespace engine
