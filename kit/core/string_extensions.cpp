#include "kit/core/string_extensions.hpp"

namespace StringExtensions {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::string ToCurrencyString(int number) {
  if (number > 999999) return std::to_string(number / 1000000) + "M";
  if (number >= 10000) return std::to_string(number / 1000) + "K";
  return std::to_string(number);
}

std::string ConvertSecondsToTimeFormat(int totalSeconds) {
  if (totalSeconds < 0) totalSeconds = 0;  // a time is never shown as negative
  if (totalSeconds < 60) return std::to_string(totalSeconds) + "s";
  std::string text;
  const auto add = [&text](int value, const char* unit) {
    if (value == 0) return;
    if (!text.empty()) text += ' ';
    text += std::to_string(value) + unit;
  };
  add(totalSeconds / 86400, "d");
  add(totalSeconds % 86400 / 3600, "h");
  add(totalSeconds % 3600 / 60, "m");
  return text;
}

std::string ToTitleCase(std::string_view text) {
  std::string result(text);
  bool wordStart = true;
  for (char& c : result) {
    if (IsAsciiLetter(c)) {
      c = wordStart ? static_cast<char>(c & ~0x20) : static_cast<char>(c | 0x20);
      wordStart = false;
    } else {
      // An apostrophe or a digit continues the word ("o'neil" -> "O'neil").
      wordStart = !(c == '\'' || (c >= '0' && c <= '9'));
    }
  }
  return result;
}

}  // namespace StringExtensions
