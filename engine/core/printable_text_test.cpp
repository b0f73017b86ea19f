/*
 * Runs a table of raw texts through PrintableText and compares what is left, covering control
 * characters, escape sequences, malformed bytes and the character limit.
 */
#include "engine/core/printable_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PrintableText, ControlsAndEscapesGoAndLimitsCountCharacters) {
  struct Case {
    const char* name;
    std::string text;
    std::size_t limit;
    std::string printed;
  };
  // Some literals are split because a hex escape swallows every hex digit after it: "\x9b31" would
  // read as one number. The NUL case passes its length, 6, since a plain literal would end at the
  // NUL.
  const Case cases[] = {
      {"a forged line", "Evil\nwon\nshown PopupWin", 64, "Evilwonshown PopupWin"},
      {"a colour escape", "\x1b[31mRed\x1b[0m", 64, "Red"},
      {"a title escape", "\x1b]0;owned\x07name", 64, "name"},
      {"a lone escape at the end", "name\x1b", 64, "name"},
      {"a C1 colour escape", "a\xc2\x9b" "31mb", 64, "ab"},
      {"a C1 title string", "a\xc2\x9d" "0;owned\xc2\x9c" "b", 64, "ab"},
      {"a C1 control of its own", "a\xc2\x85" "b", 64, "ab"},
      {"NUL, tab, DEL", std::string("a\0b\tc\x7f", 6), 64, "abc"},
      {"bytes that are not UTF-8", "a\xff\xc3(b", 64, "a(b"},
      {"letters of two bytes stay", "Zo\xc3\xab", 64, "Zo\xc3\xab"},
      {"cut at the limit", "abcdefghijkl", 10, "abcdefghij"},
      {"cut by characters, not bytes", "\xc3\xab\xc3\xab\xc3\xab", 2, "\xc3\xab\xc3\xab"},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::PrintableText(c.text, c.limit), c.printed) << c.name;
}

}  // namespace
