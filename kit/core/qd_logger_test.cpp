/*
 * Drives the logger's static methods and compares what reaches the engine log, or the log file,
 * with exact expected texts. The fixture puts the logger's process-wide settings into a known
 * state before each test, swaps in a manual device clock and captures the engine's log entries.
 * File output goes to a temporary folder made for the single test and removed after it. Because
 * texts are compared whole, a changed colour, label or space in the logger shows up here as a
 * failure.
 */
#include "kit/core/qd_logger.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <unistd.h>

#include "engine/core/log.hpp"
#include "engine/time/device_clock.hpp"
#include "kit/core/qd_time_span.hpp"

namespace {

using engine::LogLevel;

constexpr const char* kInfo = "<color=#00FF00>[INFO]</color> ";
// The text in brackets equals this file's name without its extension, so the expectations built on
// it depend on the file keeping that name.
constexpr const char* kTag = "<color=#00FFFF>[qd_logger_test]</color> ";

class QDLoggerTest : public testing::Test {
 protected:
  // The manual clock stands at 05:08:09.010 with a fixed offset of two hours, so local time is
  // 07:08:09.010. The hour differs between the two, which lets the timestamp and file name checks
  // tell local time from UTC.
  QDLoggerTest()
      : clock_(std::make_shared<engine::ManualClock>(engine::DateTime(2024, 5, 6, 5, 8, 9, 10),
                                                     engine::TimeZone::FixedOffset(engine::TimeSpan(2, 0, 0)))),
        scopedClock_(clock_) {}

  // The settings are static and outlive a test, so each one is set here instead of relying on its
  // default. Timestamps are off to keep the expected texts free of a time prefix.
  void SetUp() override {
    QDLogger::SetIsEnabled(true);
    QDLogger::SetShowTimestamp(false);
    QDLogger::SetShowStackTrace(false);
    QDLogger::SetUseFileLogging(false);
    // The process id separates test runs going on at the same time, and the counter separates
    // tests within one process: process 4711 gets qd_logger_test_4711_1 for its first test, then
    // qd_logger_test_4711_2.
    folder_ = std::filesystem::temp_directory_path() /
              ("qd_logger_test_" + std::to_string(::getpid()) + "_" + std::to_string(++counter_));
    std::filesystem::create_directories(folder_);
    QDLogger::SetDataFolder(folder_);
  }
  // Leaves the logger with timestamps on, unlike SetUp, and takes the data folder away from it
  // before that folder is deleted.
  void TearDown() override {
    QDLogger::SetIsEnabled(true);
    QDLogger::SetShowTimestamp(true);
    QDLogger::SetShowStackTrace(false);
    QDLogger::SetUseFileLogging(false);
    QDLogger::SetDataFolder({});
    std::filesystem::remove_all(folder_);
  }

  // Reads in binary mode so that line ends are compared as written. A file that can't be opened
  // yields an empty string, which then fails the comparison in the test.
  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::shared_ptr<engine::ManualClock> clock_;
  // Must stay declared after clock_, because members are initialised in declaration order and this
  // one is built from it.
  engine::ScopedDeviceClock scopedClock_;
  std::filesystem::path folder_;
  engine::CapturedLog log_;
  // Static because the test framework builds a new fixture object for each test; an ordinary
  // member would start again at zero.
  static inline int counter_ = 0;
};

// Runs each logging call on its own and checks both the engine level and the full text. The level
// matters separately from the label, since verbose output carries its own label but arrives as
// Info.
TEST_F(QDLoggerTest, LevelsLabelsTagsAndTimestamp) {
  struct Case {
    std::function<void()> call;
    LogLevel level;
    std::string text;
  };
  const std::vector<Case> cases = {
      {[] { QDLogger::Log("hello"); }, LogLevel::Info, std::string(kInfo) + kTag + "hello"},
      {[] { QDLogger::LogWithTag(42); }, LogLevel::Info, std::string(kInfo) + kTag + "42"},
      {[] { QDLogger::LogWarning("careful"); }, LogLevel::Warning,
       std::string("<color=#FFFF00>[WARNING]</color> ") + kTag + "careful"},
      {[] { QDLogger::LogErrorWithTag("broke"); }, LogLevel::Error,
       std::string("<color=#FF0000>[ERROR]</color> ") + kTag + "broke"},
      // Verbose goes to the engine's ordinary entry, with its own label.
      {[] { QDLogger::LogVerbose(true); }, LogLevel::Info,
       std::string("<color=#888888>[VERBOSE]</color> ") + kTag + "True"},
      {[] { QDLogger::LogWithCustomTag("boot", "BOOT"); }, LogLevel::Info,
       std::string(kInfo) + "<color=#00FFFF>[BOOT]</color> boot"},
      {[] { QDLogger::LogErrorWithCustomTag("x", std::string("Net")); }, LogLevel::Error,
       "<color=#FF0000>[ERROR]</color> <color=#00FFFF>[Net]</color> x"},
      // An empty tag, or none, leaves the tag part out.
      {[] { QDLogger::LogWithCustomTag("plain", ""); }, LogLevel::Info, std::string(kInfo) + "plain"},
      {[] { QDLogger::LogWarningWithCustomTag("plain", nullptr); }, LogLevel::Warning,
       "<color=#FFFF00>[WARNING]</color> plain"},
      // Without a name, the calling function's (a lambda reports the function it is in).
      {[] { QDLogger::LogMethodEntry(); }, LogLevel::Info,
       std::string("<color=#888888>[VERBOSE]</color> ") + kTag + "→ Entering TestBody()"},
      {[] { QDLogger::LogMethodExit("Load"); }, LogLevel::Info,
       std::string("<color=#888888>[VERBOSE]</color> ") + kTag + "← Exiting Load()"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Clearing first means the single entry expected below can only come from this case.
    log_.Clear();
    c.call();
    const auto entries = log_.Entries();
    // Stops the test on a wrong count, since the next lines index the first entry and would read
    // past the end of an empty list.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].level, c.level);
    EXPECT_EQ(entries[0].text, c.text);
  }

  // The timestamp is the device clock's local time, to the millisecond.
  QDLogger::SetShowTimestamp(true);
  // Without this the entry of the last table case would still be at index 0.
  log_.Clear();
  QDLogger::Log("hello");
  EXPECT_EQ(log_.Entries().at(0).text, std::string("[07:08:09.010] ") + kInfo + kTag + "hello");
}

TEST_F(QDLoggerTest, NothingIsWrittenWhenDisabledOrEmpty) {
  // Each of these calls has a message or a failed condition, so being disabled is the only reason
  // left for the silence.
  const std::vector<std::function<void()>> calls = {
      [] { QDLogger::Log("a"); },
      [] { QDLogger::LogWarning("a"); },
      [] { QDLogger::LogError("a"); },
      [] { QDLogger::LogVerbose("a"); },
      [] { QDLogger::LogFormat("{0}", 1); },
      [] { QDLogger::LogWithCustomTag("a", "T"); },
      [] { QDLogger::Assert(false, "a"); },
      [] { QDLogger::LogException(std::runtime_error("a")); },
      [] { QDLogger::LogObject(QDTimeSpan{}); },
  };
  QDLogger::SetIsEnabled(false);
  // With stack traces on, an error writes a second entry; turning them on proves that the disabled
  // switch holds that one back too.
  QDLogger::SetShowStackTrace(true);
  for (const auto& call : calls) call();
  EXPECT_TRUE(log_.Entries().empty());

  // Now the logger is enabled, and silence has to come from the input: an empty or null message, a
  // false condition, or an assertion that holds. A custom tag does not make up for a null message.
  QDLogger::SetIsEnabled(true);
  QDLogger::Log("");
  QDLogger::Log(nullptr);
  QDLogger::LogError(std::string());
  QDLogger::LogWithCustomTag(nullptr, "T");
  QDLogger::LogIf(false, "skipped");
  QDLogger::LogErrorWithTagIfFormat(false, "{0}", 1);
  QDLogger::Assert(true, "holds");
  EXPECT_TRUE(log_.Entries().empty());
}

// A failed assertion is the exception to the rule that empty messages are dropped: the failure
// itself is the news, so the prefix is written alone for both an empty and a null message.
TEST_F(QDLoggerTest, FailedAssertWritesEvenWithoutMessage) {
  QDLogger::Assert(false, "");
  QDLogger::Assert(false, nullptr);
  QDLogger::Assert(false, "count < 7");
  const auto errors = log_.Texts(LogLevel::Error);
  const std::string prefix = std::string("<color=#FF0000>[ERROR]</color> ") + kTag + "ASSERTION FAILED: ";
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[0], prefix);
  EXPECT_EQ(errors[1], prefix);
  EXPECT_EQ(errors[2], prefix + "count < 7");
}

// Three entries come from two calls: the exception gives its message and then a separate trace
// entry, also at Error level, while the warning gives one entry despite the setting.
TEST_F(QDLoggerTest, ErrorsWithStackTraceWriteTwoEntries) {
  QDLogger::SetShowStackTrace(true);
  QDLogger::LogException(std::runtime_error("disk full"));
  QDLogger::LogWarning("only one");
  const auto entries = log_.Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].text, std::string("<color=#FF0000>[ERROR]</color> ") + kTag +
                                 "Exception: disk full\nStackTrace: (stack trace not available)");
  EXPECT_EQ(entries[1].level, LogLevel::Error);
  EXPECT_EQ(entries[1].text, "Stack Trace:\n(stack trace not available)");
  EXPECT_EQ(entries[2].level, LogLevel::Warning);
}

TEST_F(QDLoggerTest, FormatTexts) {
  // The format 00 pads 5 to 05, and 0.00 cuts 3.14159 to 3.14. In the triple braces the outer
  // doubled pair stands for a literal brace and the inner one is the placeholder, giving {x}.
  QDLogger::LogFormat("{0} has {1:00} cars, {2:0.00} s, {{{3}}}", "grid", 5, 3.14159, std::string("x"));
  // A positive width aligns right and a negative one left, so 7 fills four places as three blanks
  // and the digit, and ab gets one blank after it.
  QDLogger::LogWarningWithTagIfFormat(true, "[{0,4}|{1,-3}]", 7, "ab");
  EXPECT_EQ(log_.Texts(LogLevel::Info).at(0), std::string(kInfo) + kTag + "grid has 05 cars, 3.14 s, {x}");
  EXPECT_EQ(log_.Texts(LogLevel::Warning).at(0), std::string("<color=#FFFF00>[WARNING]</color> ") + kTag + "[   7|ab ]");

  // A text that does not match its arguments is written as it is, with a warning.
  log_.Clear();
  // One argument means only index 0 exists, so {1} can't be filled. The two entries are the
  // warning about the mismatch and the error with its raw text.
  QDLogger::LogErrorFormat("missing {1}", 1);
  ASSERT_EQ(log_.Entries().size(), 2u);
  EXPECT_TRUE(log_.ContainsPart("format text does not match"));
  EXPECT_EQ(log_.Texts(LogLevel::Error).at(0), std::string("<color=#FF0000>[ERROR]</color> ") + kTag + "missing {1}");
}

TEST_F(QDLoggerTest, ObjectsAsIndentedJson) {
  // The label goes on a line of its own before the JSON, whose keys follow the order in the type's
  // field list.
  QDLogger::LogObject(QDTimeSpan{1, 2, 3, 4}, "span");
  const std::string prefix = std::string("<color=#888888>[VERBOSE]</color> ") + kTag;
  EXPECT_EQ(log_.Texts(LogLevel::Info).at(0),
            prefix + "span:\n{\n    \"Days\": 1,\n    \"Hours\": 2,\n    \"Minutes\": 3,\n    \"Seconds\": 4\n}");
}

TEST_F(QDLoggerTest, ClassNameFromFilePath) {
  struct Case {
    const char* path;
    const char* name;
  };
  // The name runs from after the last slash or backslash up to the last dot. So Level.data.json
  // keeps its first dot, while .hidden and a path ending in a slash leave nothing. Unknown is kept
  // for a null or empty path.
  const Case cases[] = {{nullptr, "Unknown"},       {"", "Unknown"},   {"/src/kit/GridManager.cpp", "GridManager"},
                        {"C:\\src\\Car.cs", "Car"}, {"Level.data.json", "Level.data"}, {"/src/.hidden", ""},
                        {"/src/kit/", ""}};
  for (const Case& c : cases) EXPECT_EQ(QDLogger::GetClassNameFromFilePath(c.path), c.name) << c.name;
}

TEST_F(QDLoggerTest, FileLoggingUnderTheDataFolder) {
  // File logging on but never initialized: no path, so nothing is written.
  QDLogger::SetUseFileLogging(true);
  // QDLogger has a LogLevel of its own, so the name is qualified here to keep it apart from the
  // engine's, which this file imports.
  QDLogger::LogToFile(QDLogger::LogLevel::Info, "lost");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Logs"));
  EXPECT_TRUE(log_.Entries().empty());

  QDLogger::InitializeFileLogging();
  // The file name is stamped with the device clock's local time at initialisation, hence 07 and
  // not 05 for the hour.
  const std::filesystem::path file = folder_ / "Logs" / "game_log_2024-05-06_07-08-09.txt";
  EXPECT_TRUE(log_.Contains("Log file initialized: " + file.string()));
  QDLogger::LogToFile(QDLogger::LogLevel::Info, "<color=#00FF00>[INFO]</color> a <b>bold</b> move");
  // Markup tags are stripped on the way to the file, but a lone less-than sign has to survive, as
  // the expected second line shows.
  QDLogger::LogToFile(QDLogger::LogLevel::Error, "a < b");
  QDLogger::SetUseFileLogging(false);
  QDLogger::LogToFile(QDLogger::LogLevel::Info, "not written");
  EXPECT_EQ(ReadFile(file), "[INFO] a bold move\na < b\n");

  // The path is still reported after file logging was switched off: the switch stops writes
  // without forgetting the file.
  EXPECT_EQ(QDLogger::GetLogInfo(),
            "QDLogger Status:\n- Enabled: True\n- Show Timestamp: False\n- Show Stack Trace: False\n"
            "- File Logging: False\n- Log File: " +
                file.string());

  QDLogger::ClearLogFiles();
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Logs"));
  EXPECT_TRUE(log_.Contains("Log files cleared"));

  // The folder is gone, so a write fails and says so.
  QDLogger::SetUseFileLogging(true);
  QDLogger::LogToFile(QDLogger::LogLevel::Info, "after clearing");
  EXPECT_TRUE(log_.ContainsPart("Failed to write to log file: "));
}

}  // namespace
