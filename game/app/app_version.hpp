#pragma once
// AppVersion: an installed or published version: its version text (two to
// four dot-separated numbers; a text that does not parse counts as 0.0.0) and
// its build number (0 when the text is not a decimal integer). Versions
// compare part by part, major first, a missing part below 0 (1.2 is below
// 1.2.0); equal versions compare by build number.

#include <array>
#include <compare>
#include <string>
#include <string_view>

namespace ZIDeroRor::VersionControl {

class AppVersion {
 public:
  AppVersion(std::string_view versionString, std::string_view buildNumberString);

  int Major = 0;
  int Minor = 0;
  int Patch = 0;
  int BuildNumber = 0;
  // The parsed version's parts; -1 for a part the text lacks.
  std::array<int, 4> Version{0, 0, 0, -1};

  int CompareTo(const AppVersion& other) const;
  friend std::strong_ordering operator<=>(const AppVersion& a, const AppVersion& b) { return a.CompareTo(b) <=> 0; }
  friend bool operator==(const AppVersion& a, const AppVersion& b) { return a.CompareTo(b) == 0; }
  // "1.2.3 (Build 45)".
  std::string ToString() const;
};

}  // namespace ZIDeroRor::VersionControl
