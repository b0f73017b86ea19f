/*
 * Turns messages into labelled, tagged lines for the engine log and can also append plain text to
 * a log file. The level-specific calls end in LogInternal, which drops empty or disabled messages,
 * has FormatMessage build the line and picks the engine log level. Format texts first pass through
 * Formatted, where Compose fills the placeholders. The settings, data folder and log path are
 * process-wide. The file route is separate, as LogInternal does not write to it: SetDataFolder,
 * InitializeFileLogging and SetUseFileLogging(true) must come before LogToFile has any effect.
 */
#include "kit/core/qd_logger.hpp"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>

#include "engine/core/log.hpp"
#include "engine/time/device_clock.hpp"

namespace {

// Each flag is atomic by itself, but the four are not read as a group. A setting changed while
// another thread is logging may therefore apply to only part of that message.
std::atomic<bool> g_isEnabled{true};
std::atomic<bool> g_showTimestamp{true};
std::atomic<bool> g_showStackTrace{false};
std::atomic<bool> g_useFileLogging{false};

// The path and folder are texts, so they need a lock to be read from a worker.
std::mutex& PathMutex() {
  // A function-local static is built on first use, and that is thread-safe. The mutex is not
  // recursive, so code holding it must not call LogFilePath, DataFolder or SetDataFolder.
  static std::mutex mutex;
  return mutex;
}
// Stays empty until InitializeFileLogging succeeds; LogToFile takes an empty path to mean that
// there is no file to write.
std::string g_logFilePath;
std::filesystem::path g_dataFolder;

// Returns a copy made under the lock, so the caller can go on using the text after the lock is
// released.
std::string LogFilePath() {
  std::lock_guard lock(PathMutex());
  return g_logFilePath;
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// Turns "<color=#FF0000>[ERROR]</color> x" into "[ERROR] x". Anything between angle brackets
// counts as markup, so "a <b> c" loses its "<b>" too.
std::string StripMarkup(std::string text) {
  // Same as replacing each match of "<[^>]*>" with nothing.
  std::size_t open = text.find('<');
  while (open != std::string::npos) {
    const std::size_t close = text.find('>', open);
    // Without a '>' after this '<' no later '<' can have one either, so the rest of the text is
    // kept as it is.
    if (close == std::string::npos) break;
    text.erase(open, close - open + 1);
    // The erase moved the following text down to open, so the search resumes there and not after
    // it; adjacent tags would otherwise be missed.
    open = text.find('<', open);
  }
  return text;
}

// The bare name of a function from its full signature ("void A::B(int)" -> "B").
std::string BareFunctionName(std::string_view signature) {
  // The parameter list must go first, since its types may hold spaces and "::" that the searches
  // from the right would hit. "void A::B(std::string s)" shrinks to "void A::B", then "A::B", then
  // "B". A signature without these marks passes through unchanged.
  std::string_view name = signature.substr(0, signature.find('('));
  if (const std::size_t space = name.rfind(' '); space != std::string_view::npos) name.remove_prefix(space + 1);
  if (const std::size_t scope = name.rfind("::"); scope != std::string_view::npos) name.remove_prefix(scope + 2);
  return std::string(name);
}

// A positive alignment puts the text on the right and a negative one on the left: "ab" with 5
// gives three spaces and "ab", with -5 "ab" and three spaces. Longer text is never cut. Width
// counts bytes, so a multi-byte UTF-8 character uses up more than one column.
std::string Pad(std::string text, int alignment) {
  const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
  if (text.size() >= width) return text;
  const std::string fill(width - text.size(), ' ');
  return alignment < 0 ? text + fill : fill + text;
}

// Formats one argument by a numeric format such as "00", "0.00" or "F2";
// other formats, and arguments that are no numbers, give the argument's text.
std::string ApplyFormat(const QDLogger::FormatArgument& argument, std::string_view format) {
  if (format.empty()) return argument.text;
  std::size_t zeros = 0;
  while (zeros < format.size() && format[zeros] == '0') ++zeros;
  // Minus one marks a format that is not recognised. From here on, zeros is the least number of
  // digits before the decimal point and decimals the exact number after it.
  int decimals = -1;
  // "00" gives zeros 2 and decimals 0; "0.00" gives zeros 1 and decimals 4 - 1 - 1 = 2. When this
  // first test fails with zeros above 0, zeros is below the size, so the next branch can index the
  // format with it.
  if (zeros > 0 && zeros == format.size()) {
    decimals = 0;
  } else if (zeros > 0 && format[zeros] == '.' &&
             format.find_first_not_of('0', zeros + 1) == std::string_view::npos) {
    decimals = static_cast<int>(format.size() - zeros - 1);
  } else if ((format[0] == 'F' || format[0] == 'f') && format.size() <= 3 &&
             format.find_first_not_of("0123456789", 1) == std::string_view::npos) {
    zeros = 1;
    // "F" alone means two decimals. The size limit of 3 allows at most two digits, so stoi cannot
    // overflow and decimals stays at 99 or less.
    decimals = format.size() > 1 ? std::stoi(std::string(format.substr(1))) : 2;
  }
  if (decimals < 0 || (!argument.integer && !argument.real)) return argument.text;
  // snprintf is given the buffer size, so a result longer than 127 characters is cut instead of
  // running past the end.
  char buffer[128];
  if (argument.integer && decimals == 0) {
    const std::int64_t value = *argument.integer;
    // The minus sign takes up one place of the printf width, so negatives get one more: -5 with
    // "00" uses width 3 and gives "-05".
    std::snprintf(buffer, sizeof buffer, "%0*lld", static_cast<int>(zeros) + (value < 0 ? 1 : 0),
                  static_cast<long long>(value));
  } else {
    // Integers come here only when decimals are wanted, so 7 with "F2" becomes "7.00". Beyond 2^53
    // the conversion to double can lose low digits.
    const double value = argument.real ? *argument.real : static_cast<double>(*argument.integer);
    // The width covers the integer digits, the point with its decimals, and a minus sign: 2.5 with
    // "00.0" needs 2 + 2 = 4 and gives "02.5".
    const int width = static_cast<int>(zeros) + (decimals > 0 ? decimals + 1 : 0) + (value < 0 ? 1 : 0);
    std::snprintf(buffer, sizeof buffer, "%0*.*f", width, decimals, value);
  }
  return buffer;
}

// Composite formatting: "{index[,alignment][:format]}", "{{" and "}}" escape
// the braces. No value when the text and the arguments do not match.
std::optional<std::string> Compose(std::string_view format, const std::vector<QDLogger::FormatArgument>& arguments) {
  // For example, "Lv {0:00}|{1,-4}|" with 7 and "ab" gives "Lv 07|ab  |". Only an index without an
  // argument is a mismatch; arguments that no placeholder uses are ignored.
  std::string out;
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      // A closing brace that belongs to no item has to be doubled; a single one rejects the whole
      // text.
      return std::nullopt;
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    const std::size_t close = format.find('}', i);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view item = format.substr(i + 1, close - i - 1);
    std::string_view itemFormat;
    // The colon is split off before the comma, so a comma inside the format part is not taken for
    // an alignment. "1,-8:00" yields format "00", alignment -8 and index 1.
    if (const std::size_t colon = item.find(':'); colon != std::string_view::npos) {
      itemFormat = item.substr(colon + 1);
      item = item.substr(0, colon);
    }
    int alignment = 0;
    if (const std::size_t comma = item.find(','); comma != std::string_view::npos) {
      std::string_view align = item.substr(comma + 1);
      item = item.substr(0, comma);
      const bool negative = !align.empty() && align.front() == '-';
      if (negative) align.remove_prefix(1);
      // Only digits are accepted, at most four, so the stoi below cannot throw. Blanks are not
      // trimmed: "{0, 5}" is a mismatch.
      if (align.empty() || align.size() > 4 || align.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
      alignment = std::stoi(std::string(align)) * (negative ? -1 : 1);
    }
    if (item.empty() || item.size() > 4 || item.find_first_not_of("0123456789") != std::string_view::npos)
      return std::nullopt;
    const std::size_t index = static_cast<std::size_t>(std::stoi(std::string(item)));
    if (index >= arguments.size()) return std::nullopt;
    // The inserted text is not scanned again, so braces inside an argument come out as they are.
    out += Pad(ApplyFormat(arguments[index], itemFormat), alignment);
    i = close + 1;
  }
  return out;
}

}  // namespace

bool QDLogger::IsEnabled() { return g_isEnabled; }
void QDLogger::SetIsEnabled(bool value) { g_isEnabled = value; }
bool QDLogger::ShowTimestamp() { return g_showTimestamp; }
void QDLogger::SetShowTimestamp(bool value) { g_showTimestamp = value; }
bool QDLogger::ShowStackTrace() { return g_showStackTrace; }
void QDLogger::SetShowStackTrace(bool value) { g_showStackTrace = value; }
bool QDLogger::UseFileLogging() { return g_useFileLogging; }
void QDLogger::SetUseFileLogging(bool value) { g_useFileLogging = value; }

std::filesystem::path QDLogger::DataFolder() {
  std::lock_guard lock(PathMutex());
  return g_dataFolder;
}

void QDLogger::SetDataFolder(std::filesystem::path folder) {
  std::lock_guard lock(PathMutex());
  g_dataFolder = std::move(folder);
}

// Common end of the level-specific calls. A null message and an empty one are both dropped, before
// the clock is read or any text is built.
void QDLogger::LogInternal(LogLevel level, const std::optional<std::string>& message, const std::string& tag) {
  if (!IsEnabled() || !message || message->empty()) return;
  const std::string text = FormatMessage(level, *message, tag);
  switch (level) {
    case LogLevel::Warning:
      engine::Log::Warning(text);
      break;
    case LogLevel::Error:
      engine::Log::Error(text);
      // Goes out as a second error entry, for the Error level only. LogException puts the same
      // placeholder into its own message whatever this setting says.
      if (ShowStackTrace()) engine::Log::Error("Stack Trace:\n" + std::string(kStackTraceUnavailable));
      break;
    // Verbose lands here together with Info, so in the engine log only the label tells the two
    // apart.
    default:
      engine::Log::Info(text);
      break;
  }
}

// With timestamps off, Info, "Hi" and the tag "Player" give "<color=#00FF00>[INFO]</color>
// <color=#00FFFF>[Player]</color> Hi". An empty tag leaves out its brackets and colour as well.
std::string QDLogger::FormatMessage(LogLevel level, std::string_view message, std::string_view tag) {
  std::string text;
  if (ShowTimestamp()) text += engine::DeviceClock::Current()->Now().ToString("[HH:mm:ss.fff] ");
  switch (level) {
    case LogLevel::Verbose: text += "<color=#888888>[VERBOSE]</color>"; break;
    case LogLevel::Info: text += "<color=#00FF00>[INFO]</color>"; break;
    case LogLevel::Warning: text += "<color=#FFFF00>[WARNING]</color>"; break;
    case LogLevel::Error: text += "<color=#FF0000>[ERROR]</color>"; break;
    default: text += "[LOG]"; break;
  }
  text += ' ';
  if (!tag.empty()) text += "<color=#00FFFF>[" + std::string(tag) + "]</color> ";
  text += message;
  return text;
}

// The folder is removed before the extension, so a dot in a folder name does no harm:
// "src/a.b/Player.cpp" gives "Player". Only the last extension goes, so "a.b.cpp" gives "a.b".
// Both slash kinds are handled because compilers report paths in either form.
std::string QDLogger::GetClassNameFromFilePath(const char* filePath) {
  if (filePath == nullptr || *filePath == '\0') return "Unknown";
  std::string_view name(filePath);
  if (const std::size_t slash = name.find_last_of("/\\"); slash != std::string_view::npos)
    name.remove_prefix(slash + 1);
  if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos) name = name.substr(0, dot);
  return std::string(name);
}

void QDLogger::Formatted(LogLevel level, const FormatText& format, std::vector<FormatArgument> arguments) {
  // LogInternal checks this too, but testing it here saves the composing and keeps the mismatch
  // warning below quiet while logging is off.
  if (!IsEnabled()) return;
  auto text = Compose(format.text, arguments);
  if (!text) {
    engine::Log::Warning("QDLogger: format text does not match its arguments: " + std::string(format.text));
    // The raw format text is still logged at the requested level, so a mismatch costs the values
    // but not the message.
    text = std::string(format.text);
  }
  LogInternal(level, text, GetClassNameFromFilePath(format.caller.file_name()));
}

void QDLogger::Log(const Message& message, Context, Where caller) {
  LogInternal(LogLevel::Info, message.Text(), GetClassNameFromFilePath(caller.file_name()));
}
// The caller must be passed on. Leaving it to the default argument would capture this line, and
// the tag would name this source file.
void QDLogger::LogWithTag(const Message& message, Context context, Where caller) { Log(message, context, caller); }
void QDLogger::LogWarning(const Message& message, Context, Where caller) {
  LogInternal(LogLevel::Warning, message.Text(), GetClassNameFromFilePath(caller.file_name()));
}
void QDLogger::LogWarningWithTag(const Message& message, Context context, Where caller) {
  LogWarning(message, context, caller);
}
void QDLogger::LogError(const Message& message, Context, Where caller) {
  LogInternal(LogLevel::Error, message.Text(), GetClassNameFromFilePath(caller.file_name()));
}
void QDLogger::LogErrorWithTag(const Message& message, Context context, Where caller) {
  LogError(message, context, caller);
}

void QDLogger::LogException(const std::exception& exception, Context context, Where caller) {
  LogError("Exception: " + std::string(exception.what()) + "\nStackTrace: " + std::string(kStackTraceUnavailable),
           context, caller);
}

void QDLogger::LogException(const std::exception_ptr& exception, Context context, Where caller) {
  // std::rethrow_exception must not be given a null pointer, so an empty one returns here and logs
  // nothing.
  if (!exception) return;
  // Rethrowing is how the stored exception's type is recovered: standard exceptions go to the
  // overload above, while anything else has no what() and gets a fixed text.
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& error) {
    LogException(error, context, caller);
  } catch (...) {
    LogError("Exception: unknown\nStackTrace: " + std::string(kStackTraceUnavailable), context, caller);
  }
}

// The custom tag replaces the file name, so no caller is needed. A null tag becomes empty, and
// FormatMessage then leaves the tag out.
void QDLogger::LogWithCustomTag(const Message& message, const Message& tag) {
  LogInternal(LogLevel::Info, message.Text(), tag.Text().value_or(""));
}
void QDLogger::LogWarningWithCustomTag(const Message& message, const Message& tag) {
  LogInternal(LogLevel::Warning, message.Text(), tag.Text().value_or(""));
}
void QDLogger::LogErrorWithCustomTag(const Message& message, const Message& tag) {
  LogInternal(LogLevel::Error, message.Text(), tag.Text().value_or(""));
}

// The condition only decides about logging; the message argument has already been converted to
// text by the time it is tested.
void QDLogger::LogIf(bool condition, const Message& message, Context context, Where caller) {
  if (condition) Log(message, context, caller);
}
void QDLogger::LogWarningIf(bool condition, const Message& message, Where caller) {
  if (condition) LogWarning(message, nullptr, caller);
}
void QDLogger::LogErrorIf(bool condition, const Message& message, Where caller) {
  if (condition) LogError(message, nullptr, caller);
}
void QDLogger::LogWithTagIf(bool condition, const Message& message, Context context, Where caller) {
  if (condition) Log(message, context, caller);
}
void QDLogger::LogWarningWithTagIf(bool condition, const Message& message, Context context, Where caller) {
  if (condition) LogWarning(message, context, caller);
}
void QDLogger::LogErrorWithTagIf(bool condition, const Message& message, Context context, Where caller) {
  if (condition) LogError(message, context, caller);
}

void QDLogger::LogWithCustomTagIf(bool condition, const Message& message, const Message& tag) {
  if (condition) LogWithCustomTag(message, tag);
}
void QDLogger::LogWarningWithCustomTagIf(bool condition, const Message& message, const Message& tag) {
  if (condition) LogWarningWithCustomTag(message, tag);
}
void QDLogger::LogErrorWithCustomTagIf(bool condition, const Message& message, const Message& tag) {
  if (condition) LogErrorWithCustomTag(message, tag);
}

void QDLogger::LogVerbose(const Message& message, Where caller) {
  LogInternal(LogLevel::Verbose, message.Text(), GetClassNameFromFilePath(caller.file_name()));
}
void QDLogger::LogVerboseIf(bool condition, const Message& message, Where caller) {
  if (condition) LogVerbose(message, caller);
}

// Called without a name inside "void A::Run(int)", this logs "→ Entering Run()", since the default
// location is taken where the call stands. Passing caller on keeps the tag on that source file
// too.
void QDLogger::LogMethodEntry(std::string_view methodName, Where caller) {
  const std::string name = methodName.empty() ? BareFunctionName(caller.function_name()) : std::string(methodName);
  LogVerbose("→ Entering " + name + "()", caller);
}

void QDLogger::LogMethodExit(std::string_view methodName, Where caller) {
  const std::string name = methodName.empty() ? BareFunctionName(caller.function_name()) : std::string(methodName);
  LogVerbose("← Exiting " + name + "()", caller);
}

// A failure is only logged; execution continues after the call. The prefix makes the text
// non-empty, so even a null message produces an entry.
void QDLogger::Assert(bool condition, const Message& message, Where caller) {
  if (condition) return;
  LogInternal(LogLevel::Error, "ASSERTION FAILED: " + message.Text().value_or(""),
              GetClassNameFromFilePath(caller.file_name()));
}

// Prepares the folder and the path only: the file is created by the first LogToFile that writes,
// and the file logging flag is left as it is. Problems go straight to the engine log, even when
// IsEnabled is false.
void QDLogger::InitializeFileLogging() {
  const std::filesystem::path folder = DataFolder();
  if (folder.empty()) {
    engine::Log::Error("QDLogger: no data folder set; file logging not initialized");
    return;
  }
  const std::filesystem::path logs = folder / "Logs";
  std::error_code error;
  // The error_code overload reports failures without throwing, and a folder that already exists is
  // no error. The path is stored only after this succeeds, so a failure leaves the earlier one in
  // place.
  std::filesystem::create_directories(logs, error);
  if (error) {
    engine::Log::Error("QDLogger: cannot create " + logs.string() + ": " + error.message());
    return;
  }
  const std::string name = engine::DeviceClock::Current()->Now().ToString("game_log_yyyy-MM-dd_HH-mm-ss.txt");
  const std::string path = (logs / name).string();
  {
    // The block ends the lock before the log call below, so the mutex is not held while engine
    // code runs.
    std::lock_guard lock(PathMutex());
    g_logFilePath = path;
  }
  engine::Log::Info("Log file initialized: " + path);
}

// The level is ignored and no label, tag or timestamp is added; IsEnabled is not consulted either.
// The file is opened and closed on each call, in append mode so that earlier lines stay.
void QDLogger::LogToFile(LogLevel, const Message& message) {
  const std::string path = LogFilePath();
  if (!UseFileLogging() || path.empty()) return;
  // Binary mode keeps '\n' as one byte on Windows as well.
  std::ofstream file(path, std::ios::app | std::ios::binary);
  if (file) file << StripMarkup(message.Text().value_or("")) << '\n';
  // A stream that could not be opened is in the failed state too, so this one test covers opening
  // as well as writing.
  if (!file) engine::Log::Error("Failed to write to log file: " + std::string(std::strerror(errno)));
}

void QDLogger::ClearLogFiles() {
  const std::filesystem::path folder = DataFolder();
  if (folder.empty()) return;
  const std::filesystem::path logs = folder / "Logs";
  std::error_code error;
  if (!std::filesystem::exists(logs, error)) return;
  // Removes the "Logs" folder itself with everything in it, not just the log files;
  // InitializeFileLogging creates it again.
  std::filesystem::remove_all(logs, error);
  if (error) {
    engine::Log::Error("Failed to clear log files: " + error.message());
    return;
  }
  engine::Log::Info("Log files cleared");
}

std::string QDLogger::GetLogInfo() {
  // The leading std::string makes the whole chain string concatenation, as two literals cannot be
  // added. The settings are read one after another, so a change made meanwhile may show in only
  // some lines.
  return std::string("QDLogger Status:\n") + "- Enabled: " + TrueFalse(IsEnabled()) + "\n" +
         "- Show Timestamp: " + TrueFalse(ShowTimestamp()) + "\n" + "- Show Stack Trace: " +
         TrueFalse(ShowStackTrace()) + "\n" + "- File Logging: " + TrueFalse(UseFileLogging()) + "\n" +
         "- Log File: " + LogFilePath();
}
