#pragma once
// The kit's logger: messages at four levels written to the engine log with an
// optional timestamp (device-local time), a coloured level label and a
// coloured tag naming the calling source file; plus a plain-text log file
// under the data folder and a status text. Log calls never throw: an empty
// message is dropped, a bad format text is logged as written.
// The data folder is set with SetDataFolder until the engine gives one.

#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <source_location>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/json/json.hpp"

namespace engine {
class Object;
}

class QDLogger {
 public:
  enum class LogLevel { Verbose = 0, Info = 1, Warning = 2, Error = 3 };

  // A message of any kind as its text; none (a null text) stays none.
  class Message {
   public:
    Message(std::nullptr_t) {}
    Message(const char* text) {
      if (text != nullptr) text_ = text;
    }
    Message(const std::string& text) : text_(text) {}
    Message(std::string_view text) : text_(std::string(text)) {}
    Message(bool value) : text_(value ? "True" : "False") {}
    template <typename T>
      requires(!std::is_convertible_v<const T&, std::string_view> && !std::is_pointer_v<T> &&
               requires(std::ostream& out, const T& v) { out << v; })
    Message(const T& value) {
      std::ostringstream out;
      out << value;
      text_ = out.str();
    }
    const std::optional<std::string>& Text() const { return text_; }

   private:
    std::optional<std::string> text_;
  };

  // A format text with "{0}", "{1:00}" placeholders; it carries the caller's
  // location, since a defaulted argument cannot follow the arguments.
  struct FormatText {
    FormatText(const char* text, std::source_location caller = std::source_location::current())
        : text(text != nullptr ? text : ""), caller(caller) {}
    FormatText(std::string_view text, std::source_location caller = std::source_location::current())
        : text(text), caller(caller) {}
    FormatText(const std::string& text, std::source_location caller = std::source_location::current())
        : text(text), caller(caller) {}
    std::string_view text;
    std::source_location caller;
  };

  // One argument of a format text: its text, and its number when it has one.
  struct FormatArgument {
    std::string text;
    std::optional<std::int64_t> integer;
    std::optional<double> real;
  };

  using Context = const engine::Object*;
  using Where = std::source_location;

  // Settings (process-wide).
  static bool IsEnabled();
  static void SetIsEnabled(bool value);
  static bool ShowTimestamp();
  static void SetShowTimestamp(bool value);
  static bool ShowStackTrace();
  static void SetShowStackTrace(bool value);
  static bool UseFileLogging();
  static void SetUseFileLogging(bool value);  // only stores the flag
  static std::filesystem::path DataFolder();
  static void SetDataFolder(std::filesystem::path folder);

  // The context is accepted for the callers' sake; the engine log has no
  // object links, so it is not shown.
  static void Log(const Message& message, Context context = nullptr, Where caller = Where::current());
  static void LogWithTag(const Message& message, Context context = nullptr, Where caller = Where::current());
  static void LogWarning(const Message& message, Context context = nullptr, Where caller = Where::current());
  static void LogWarningWithTag(const Message& message, Context context = nullptr, Where caller = Where::current());
  static void LogError(const Message& message, Context context = nullptr, Where caller = Where::current());
  static void LogErrorWithTag(const Message& message, Context context = nullptr, Where caller = Where::current());

  template <typename... Args>
  static void LogFormat(FormatText format, const Args&... args) {
    Formatted(LogLevel::Info, format, {Argument(args)...});
  }
  template <typename... Args>
  static void LogWithTagFormat(FormatText format, const Args&... args) {
    Formatted(LogLevel::Info, format, {Argument(args)...});
  }
  template <typename... Args>
  static void LogWarningFormat(FormatText format, const Args&... args) {
    Formatted(LogLevel::Warning, format, {Argument(args)...});
  }
  template <typename... Args>
  static void LogWarningWithTagFormat(FormatText format, const Args&... args) {
    Formatted(LogLevel::Warning, format, {Argument(args)...});
  }
  template <typename... Args>
  static void LogErrorFormat(FormatText format, const Args&... args) {
    Formatted(LogLevel::Error, format, {Argument(args)...});
  }
  template <typename... Args>
  static void LogErrorWithTagFormat(FormatText format, const Args&... args) {
    Formatted(LogLevel::Error, format, {Argument(args)...});
  }

  // "Exception: " + what() + "\nStackTrace: " + the stack trace.
  static void LogException(const std::exception& exception, Context context = nullptr,
                           Where caller = Where::current());
  static void LogException(const std::exception_ptr& exception, Context context = nullptr,
                           Where caller = Where::current());

  static void LogWithCustomTag(const Message& message, const Message& tag);
  static void LogWarningWithCustomTag(const Message& message, const Message& tag);
  static void LogErrorWithCustomTag(const Message& message, const Message& tag);

  static void LogIf(bool condition, const Message& message, Context context = nullptr,
                    Where caller = Where::current());
  static void LogWarningIf(bool condition, const Message& message, Where caller = Where::current());
  static void LogErrorIf(bool condition, const Message& message, Where caller = Where::current());
  static void LogWithTagIf(bool condition, const Message& message, Context context = nullptr,
                           Where caller = Where::current());
  static void LogWarningWithTagIf(bool condition, const Message& message, Context context = nullptr,
                                  Where caller = Where::current());
  static void LogErrorWithTagIf(bool condition, const Message& message, Context context = nullptr,
                                Where caller = Where::current());

  template <typename... Args>
  static void LogIfFormat(bool condition, FormatText format, const Args&... args) {
    if (condition) Formatted(LogLevel::Info, format, {Argument(args)...});
  }
  template <typename... Args>
  static void LogWithTagIfFormat(bool condition, FormatText format, const Args&... args) {
    if (condition) Formatted(LogLevel::Info, format, {Argument(args)...});
  }
  template <typename... Args>
  static void LogWarningWithTagIfFormat(bool condition, FormatText format, const Args&... args) {
    if (condition) Formatted(LogLevel::Warning, format, {Argument(args)...});
  }
  template <typename... Args>
  static void LogErrorWithTagIfFormat(bool condition, FormatText format, const Args&... args) {
    if (condition) Formatted(LogLevel::Error, format, {Argument(args)...});
  }

  static void LogWithCustomTagIf(bool condition, const Message& message, const Message& tag);
  static void LogWarningWithCustomTagIf(bool condition, const Message& message, const Message& tag);
  static void LogErrorWithCustomTagIf(bool condition, const Message& message, const Message& tag);

  static void LogVerbose(const Message& message, Where caller = Where::current());
  static void LogVerboseIf(bool condition, const Message& message, Where caller = Where::current());
  // Without a name, the calling function's own.
  static void LogMethodEntry(std::string_view methodName = {}, Where caller = Where::current());
  static void LogMethodExit(std::string_view methodName = {}, Where caller = Where::current());
  // Writes "ASSERTION FAILED: " + the message when the condition is false.
  static void Assert(bool condition, const Message& message, Where caller = Where::current());

  // The record as indented JSON of the engine's JSON utility, after
  // label + ":\n" when there is a label.
  template <typename T>
  static void LogObject(const T& object, std::string_view label = {}, Where caller = Where::current()) {
    std::string json;
    try {
      json = engine::json::Dump(engine::json::utility::ToValue(object), 4);
    } catch (const std::exception& error) {
      LogInternal(LogLevel::Error, std::string(error.what()), GetClassNameFromFilePath(caller.file_name()));
      return;
    }
    LogInternal(LogLevel::Verbose, label.empty() ? json : std::string(label) + ":\n" + json,
                GetClassNameFromFilePath(caller.file_name()));
  }

  // File logging under DataFolder()/"Logs"; nothing else calls these.
  static void InitializeFileLogging();
  static void LogToFile(LogLevel level, const Message& message);
  static void ClearLogFiles();
  static std::string GetLogInfo();

  // The file name without folder and extension; "Unknown" for no path.
  static std::string GetClassNameFromFilePath(const char* filePath);
  static std::string FormatMessage(LogLevel level, std::string_view message, std::string_view tag);

  // Stands in for the stack trace, which this toolchain cannot capture.
  static constexpr std::string_view kStackTraceUnavailable = "(stack trace not available)";

 private:
  static void LogInternal(LogLevel level, const std::optional<std::string>& message, const std::string& tag);
  static void Formatted(LogLevel level, const FormatText& format, std::vector<FormatArgument> arguments);

  template <typename T>
  static FormatArgument Argument(const T& value) {
    FormatArgument argument{Message(value).Text().value_or(""), std::nullopt, std::nullopt};
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
      argument.integer = static_cast<std::int64_t>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
      argument.real = static_cast<double>(value);
    }
    return argument;
  }
  static FormatArgument Argument(std::nullptr_t) { return {}; }
};
