#pragma once
// UTF-8 texts counted in characters rather than bytes, for limits a player
// sees (a name field's length). A byte that does not start a well-formed
// sequence counts as one character of its own, so a damaged text is still
// counted and cut at byte boundaries it really has. No decoding, no
// normalisation: a character here is one encoded code point.

#include <cstddef>
#include <string_view>

namespace engine::utf8 {

// The byte length of the character that starts at `at` (1 to 4, within the text).
inline std::size_t CharLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 1;
  if (lead >= 0xF0 && lead <= 0xF4)
    length = 4;
  else if (lead >= 0xE0)
    length = lead <= 0xEF ? 3 : 1;
  else if (lead >= 0xC2)
    length = 2;
  if (at + length > text.size()) return 1;
  for (std::size_t i = 1; i < length; ++i)
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
  return length;
}

// The number of characters of the text.
inline std::size_t Length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at += CharLength(text, at)) ++count;
  return count;
}

}  // namespace engine::utf8
