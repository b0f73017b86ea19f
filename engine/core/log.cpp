/*
 * Sends each log entry to the registered tails, then to the newest capture, then to stderr if the
 * level allows. One mutex guards the tail list, the capture pointer, the minimum level and the
 * stored entries, so threads see whole entries in one order. Captures form a stack through
 * previous_, while tails are independent and all receive everything. Readers return copies, which
 * stay usable after the lock is released.
 */
#include "engine/core/log.hpp"

#include "engine/core/log_tail.hpp"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// A function-local static is built on first use, so logging from another global's constructor
// finds the mutex ready. The tail list does the same.
std::recursive_mutex& LogMutex() {
  static std::recursive_mutex mutex;
  return mutex;
}
CapturedLog* g_capture = nullptr;
std::vector<LogTail*>& Tails() {
  static std::vector<LogTail*> tails;
  return tails;
}
LogLevel g_minimumLevel = LogLevel::Warning;

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Verbose: return "verbose";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "log";
}

void PrintToStderr(LogLevel level, std::string_view text) {
  // The precision limits the print to the view's length, as a string_view need not end in a null
  // character.
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
}

}  // namespace

namespace Log {

void Write(LogLevel level, std::string_view text) {
  std::lock_guard lock(LogMutex());
  // Tails come first because a capture without echo returns early below.
  for (LogTail* tail : Tails()) tail->Add({level, std::string(text)});
  if (g_capture != nullptr) {
    g_capture->Add({level, std::string(text)});
    if (!g_capture->echo_) return;
  }
  // The minimum level filters stderr alone, including echoed entries; tails and captures get every
  // level.
  if (level >= g_minimumLevel) PrintToStderr(level, text);
}

void Exception(const std::exception_ptr& error) {
  try {
    // Rethrowing is how the stored exception's type is recovered. The pointer must hold an
    // exception.
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Error(std::string("Exception: ") + e.what());
  } catch (...) {
    Error("Exception: unknown");
  }
}

void SetMinimumLevel(LogLevel level) {
  std::lock_guard lock(LogMutex());
  g_minimumLevel = level;
}

}  // namespace Log

CapturedLog::CapturedLog(bool echo) : echo_(echo) {
  std::lock_guard lock(LogMutex());
  previous_ = g_capture;
  g_capture = this;
}

CapturedLog::~CapturedLog() {
  std::lock_guard lock(LogMutex());
  // Captures must end in reverse order of creation, or this would reinstate the wrong one. Nested
  // scopes ensure that.
  g_capture = previous_;
}

// Takes no lock itself: Write calls it with the mutex held.
void CapturedLog::Add(LogEntry entry) { entries_.push_back(std::move(entry)); }

std::vector<LogEntry> CapturedLog::Entries() const {
  std::lock_guard lock(LogMutex());
  return entries_;
}

std::vector<std::string> CapturedLog::Texts(LogLevel level) const {
  std::lock_guard lock(LogMutex());
  std::vector<std::string> texts;
  for (const auto& e : entries_)
    if (e.level == level) texts.push_back(e.text);
  return texts;
}

int CapturedLog::Count(std::string_view text) const {
  std::lock_guard lock(LogMutex());
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                        [&](const LogEntry& e) { return e.text == text; }));
}

bool CapturedLog::ContainsPart(std::string_view part) const {
  std::lock_guard lock(LogMutex());
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const LogEntry& e) { return e.text.find(part) != std::string::npos; });
}

void CapturedLog::Clear() {
  std::lock_guard lock(LogMutex());
  entries_.clear();
}

LogTail::LogTail(std::size_t capacity) : capacity_(capacity) {
  std::lock_guard lock(LogMutex());
  Tails().push_back(this);
}

LogTail::~LogTail() {
  std::lock_guard lock(LogMutex());
  std::erase(Tails(), this);
}

void LogTail::Add(const LogEntry& entry) {
  // With no capacity, the size check below would match at once and erase from an empty vector.
  if (capacity_ == 0) return;
  // At capacity 3, a fourth entry pushes out the first, leaving the newest three, oldest first.
  if (entries_.size() == capacity_) entries_.erase(entries_.begin());
  entries_.push_back(entry);
}

std::vector<LogEntry> LogTail::Entries() const {
  std::lock_guard lock(LogMutex());
  return entries_;
}

}  // namespace engine
