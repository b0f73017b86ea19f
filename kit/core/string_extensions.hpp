#pragma once
// Short texts of amounts and durations for counters and statistics.

#include <string>
#include <string_view>

namespace StringExtensions {

// "9999", "10K" (from 10000), "1M" (above 999999); thousands and millions
// rounded down.
std::string ToCurrencyString(int number);
// "59s" below a minute; else the non-zero day, hour and minute parts
// ("1d 1h 1m"); seconds are not shown from a minute on; a negative time as "0s".
std::string ConvertSecondsToTimeFormat(int totalSeconds);
// Lower-cases the text, then upper-cases the first letter of each word.
// ASCII letters only; other bytes (UTF-8 included) pass unchanged.
std::string ToTitleCase(std::string_view text);

}  // namespace StringExtensions
