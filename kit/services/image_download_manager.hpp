#pragma once
// ImageDownloadManager: fetches a picture over engine/net into a sprite. The
// engine is headless, so a sprite is the picture's bytes with its size (read
// from the PNG header) and a centre pivot; anything but a PNG is not a
// texture. A request has a time-out, as every request of the kit does. A
// failure logs "Download image failed: " with the reason and gives none.
// Main thread; the sprite belongs to the caller.

#include <optional>
#include <string>

#include "engine/crypto/crypto.hpp"
#include "engine/tasks/task.hpp"
#include "kit/core/singleton_component.hpp"

struct DownloadedSprite {
  std::string name;  // the address it came from
  int width = 0;
  int height = 0;
  float pivotX = 0.5f;
  float pivotY = 0.5f;
  engine::crypto::Bytes texture;  // the encoded picture as served
};

class ImageDownloadManager : public SingletonComponent<ImageDownloadManager> {
 public:
  // A file host's direct-download prefix; nothing reads it.
  std::string directUrl;
  int requestTimeoutSeconds = 30;

  engine::Task<std::optional<DownloadedSprite>> DownloadImageFromUrl(std::string url);
};
