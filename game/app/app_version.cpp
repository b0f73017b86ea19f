/*
 * Turns version and build texts into numbers that can be ordered and printed. Construction does
 * not fail on unreadable text but falls back to zeros. The parsed parts are kept with their -1
 * markers for CompareTo, next to copies raised to 0 for display, so 1.2 and 1.2.0 print alike yet
 * compare as different.
 */
#include "game/app/app_version.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

namespace ZIDeroRor::VersionControl {

namespace {

// The whole text has to be used up: 12a, an empty text and a number too large for int give
// nullopt, while -5 is accepted.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

std::optional<std::array<int, 4>> ParseVersion(std::string_view text) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t dot = text.find('.', start);
    // A leading, trailing or doubled dot yields an empty part here, which the check below refuses.
    parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
  std::array<int, 4> version{-1, -1, -1, -1};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string_view part = parts[i];
    // Signs are refused too, so -1 can only mean a missing part: 1.2 becomes {1, 2, -1, -1}.
    if (part.empty() || !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return std::nullopt;
    const std::optional<int> value = ParseInt(part);
    if (!value) return std::nullopt;
    version[i] = *value;
  }
  return version;
}

}  // namespace

AppVersion::AppVersion(std::string_view versionString, std::string_view buildNumberString) {
  Version = ParseVersion(versionString).value_or(std::array<int, 4>{0, 0, 0, -1});
  Major = std::max(0, Version[0]);
  Minor = std::max(0, Version[1]);
  Patch = std::max(0, Version[2]);
  BuildNumber = ParseInt(buildNumberString).value_or(0);
}

int AppVersion::CompareTo(const AppVersion& other) const {
  for (std::size_t i = 0; i < Version.size(); ++i)
    if (Version[i] != other.Version[i]) return Version[i] < other.Version[i] ? -1 : 1;
  if (BuildNumber != other.BuildNumber) return BuildNumber < other.BuildNumber ? -1 : 1;
  return 0;
}

std::string AppVersion::ToString() const {
  return std::to_string(Major) + "." + std::to_string(Minor) + "." + std::to_string(Patch) + " (Build " +
         std::to_string(BuildNumber) + ")";
}

}  // namespace ZIDeroRor::VersionControl
