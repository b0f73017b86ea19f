#pragma once
// A typed whole number: the whole text, a 32-bit signed integer; none for an
// empty text, other characters or a number out of that range (never wrapped).

#include <charconv>
#include <optional>
#include <string>

namespace Velmora::LevelEditor {

inline std::optional<int> ParseWhole(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace Velmora::LevelEditor
