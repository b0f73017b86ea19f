#include "tools/cheat/debug_tools.hpp"

#include <cmath>

#include "engine/time/time.hpp"

void FpsMonitor::Update() {
  ++frames_;
  elapsed_ += engine::Time::unscaledDeltaTime();
  if (elapsed_ < kRefreshSeconds) return;
  if (label != nullptr) label->text = "FPS " + std::to_string(static_cast<int>(std::lround(frames_ / elapsed_)));
  frames_ = 0;
  elapsed_ = 0;
}
