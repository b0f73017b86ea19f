#pragma once
// LogTail: the latest entries of the engine's log, for whoever shows them in
// the game (an in-game log console). It sees every entry, whatever the sink
// does with it.

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/log.hpp"

namespace engine {

// Keeps the last `capacity` entries written while it lives, whatever the sink
// does with them (an in-game log console reads them). Thread-safe.
class LogTail {
 public:
  explicit LogTail(std::size_t capacity);
  ~LogTail();
  LogTail(const LogTail&) = delete;
  LogTail& operator=(const LogTail&) = delete;

  // Oldest first.
  std::vector<LogEntry> Entries() const;

 private:
  friend void Log::Write(LogLevel, std::string_view);
  void Add(const LogEntry& entry);
  std::size_t capacity_;
  std::vector<LogEntry> entries_;
};

}  // namespace engine
