#pragma once
// The two debug tools the cheats show: the FPS monitor (frames per second of
// unscaled time, refreshed each half second) and the log console's panel.

#include "engine/core/component.hpp"
#include "engine/ui/graphics.hpp"

class FpsMonitor : public engine::Component {
 public:
  static constexpr float kRefreshSeconds = 0.5f;
  engine::Text* label = nullptr;

 protected:
  void Update() override;

 private:
  int frames_ = 0;
  float elapsed_ = 0;
};
