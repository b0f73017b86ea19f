#pragma once
// The engine's log: plain text entries at four levels, written to one sink.
// The default sink prints warnings and errors to stderr (and everything at or
// above the level set with SetMinimumLevel). Tests install a CapturedLog, which
// keeps every entry in memory while it lives. Thread-safe: workers may log.
// Leaves out: files, rich-text rendering (markup is kept as written).

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Verbose = 0, Info = 1, Warning = 2, Error = 3 };

struct LogEntry {
  LogLevel level;
  std::string text;
};

namespace Log {
void Write(LogLevel level, std::string_view text);
inline void Verbose(std::string_view text) { Write(LogLevel::Verbose, text); }
inline void Info(std::string_view text) { Write(LogLevel::Info, text); }
inline void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
inline void Error(std::string_view text) { Write(LogLevel::Error, text); }
// An error entry naming the exception's type-erased message ("what()").
void Exception(const std::exception_ptr& error);
// The stderr sink prints entries at or above this level (default Warning).
void SetMinimumLevel(LogLevel level);
}  // namespace Log

// Keeps every entry written while it lives, in order; restores the previous
// sink when it goes. Entries are also passed on to stderr only when `echo`.
class CapturedLog {
 public:
  explicit CapturedLog(bool echo = false);
  ~CapturedLog();
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;

  std::vector<LogEntry> Entries() const;
  std::vector<std::string> Texts(LogLevel level) const;
  // How many entries have exactly this text (any level).
  int Count(std::string_view text) const;
  bool Contains(std::string_view text) const { return Count(text) > 0; }
  // Whether some entry's text contains `part`.
  bool ContainsPart(std::string_view part) const;
  void Clear();

 private:
  friend void Log::Write(LogLevel, std::string_view);
  void Add(LogEntry entry);
  CapturedLog* previous_;
  bool echo_;
  std::vector<LogEntry> entries_;
};

}  // namespace engine
