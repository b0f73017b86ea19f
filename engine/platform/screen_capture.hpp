#pragma once
// Screen capture into a file: a PNG image of the screen's size (Screen::width
// by Screen::height). Headless, nothing is drawn, so the image is the empty
// (black) frame; the file is a real PNG any viewer opens. The write is atomic
// and creates missing folders.
// Leaves out: pixels of what the UI would draw, super-sizing, other formats.

#include <filesystem>
#include <string>

namespace engine {

class ScreenCapture {
 public:
  // Empty on success, else what went wrong (path and cause).
  static std::string CaptureScreenshot(const std::filesystem::path& file);
};

}  // namespace engine
