#pragma once
// The two debug tools the cheats show: the FPS monitor (frames per second of
// unscaled time, refreshed each half second) and the log console (the latest
// lines of the game's log, newest last, from its creation on).

#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/log_tail.hpp"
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

class LogConsole : public engine::Component {
 public:
  static constexpr std::size_t kLines = 8;
  // kLines texts, top to bottom.
  std::vector<engine::Text*> lines;

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::unique_ptr<engine::LogTail> tail_;
};
