/*
 * Downloads a picture, reads its size from the PNG header and hands back the bytes undecoded; a
 * failed request and a non-PNG answer share one logged path to nullopt.
 */
#include "kit/services/image_download_manager.hpp"

#include <array>
#include <cstdint>

#include "engine/core/log.hpp"
#include "engine/net/web_request.hpp"

namespace {

std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  // The cast stops a signed char from spreading its sign bit over the value. Bytes 00 00 02 80
  // give 2 * 256 + 128 = 640.
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

// The size a PNG's header gives, or none when the bytes are not a PNG.
std::optional<std::pair<int, int>> PngSize(const std::string& bytes) {
  static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // 24 bytes reach the end of the height: signature 8, chunk length 4, chunk name 4, width 4,
  // height 4.
  if (bytes.size() < 24) return std::nullopt;
  for (std::size_t i = 0; i < kSignature.size(); ++i) {
    if (static_cast<unsigned char>(bytes[i]) != kSignature[i]) return std::nullopt;
  }
  if (bytes.compare(12, 4, "IHDR") != 0) return std::nullopt;
  const std::uint32_t width = BigEndian(bytes, 16);
  const std::uint32_t height = BigEndian(bytes, 20);
  // PNG allows 1 to 2^31 - 1, which also makes the casts to int exact.
  if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff) return std::nullopt;
  return std::pair<int, int>(static_cast<int>(width), static_cast<int>(height));
}

}  // namespace

// The url is taken by value so that the coroutine keeps its own copy while suspended.
engine::Task<std::optional<DownloadedSprite>> ImageDownloadManager::DownloadImageFromUrl(std::string url) {
  engine::WebRequest request = engine::WebRequest::Get(url);
  request.SetTimeout(requestTimeoutSeconds);
  const engine::WebResponse response = co_await request.Send();
  std::string error = response.error;
  if (response.Succeeded()) {
    if (const auto size = PngSize(response.text)) {
      co_return DownloadedSprite{url, size->first, size->second, 0.5f, 0.5f,
                                 engine::crypto::Bytes(response.text.begin(), response.text.end())};
    }
    error = "the answer is not a PNG image";
  }
  engine::Log::Error("Download image failed: " + error);
  co_return std::nullopt;
}
