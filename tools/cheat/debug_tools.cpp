/*
 * Keeps two on-screen tools current from Update: an averaged frame rate and the tail of the log.
 */
#include "tools/cheat/debug_tools.hpp"

#include <cmath>

#include "engine/time/time.hpp"

void FpsMonitor::Update() {
  ++frames_;
  elapsed_ += engine::Time::unscaledDeltaTime();
  if (elapsed_ < kRefreshSeconds) return;
  // 30 frames in 0.5 s show as 60.
  if (label != nullptr) label->text = "FPS " + std::to_string(static_cast<int>(std::lround(frames_ / elapsed_)));
  frames_ = 0;
  elapsed_ = 0;
}

void LogConsole::Awake() { tail_ = std::make_unique<engine::LogTail>(kLines); }

void LogConsole::Update() {
  const std::vector<engine::LogEntry> entries = tail_->Entries();  // the latest, oldest first
  // Texts beyond the last entry are blanked.
  for (std::size_t i = 0; i < lines.size(); ++i) lines[i]->text = i < entries.size() ? entries[i].text : std::string();
}
