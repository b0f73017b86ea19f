#include "engine/core/printable_text.hpp"

namespace engine {

namespace {

constexpr unsigned char kEscape = 0x1B;
constexpr unsigned char kBell = 0x07;

// The length of the escape sequence starting at `at` (an ESC).
std::size_t EscapeLength(std::string_view text, std::size_t at) {
  std::size_t i = at + 1;
  if (i >= text.size()) return 1;
  const unsigned char kind = static_cast<unsigned char>(text[i]);
  if (kind == '[') {  // CSI: parameters, then one final byte
    for (++i; i < text.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(text[i]);
      if (c >= 0x40 && c <= 0x7E) return i + 1 - at;
    }
    return text.size() - at;
  }
  if (kind == ']' || kind == 'P' || kind == '_' || kind == '^') {  // strings: up to BEL or ESC '\'
    for (++i; i < text.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(text[i]);
      if (c == kBell) return i + 1 - at;
      if (c == kEscape) return (i + 1 < text.size() && text[i + 1] == '\\' ? i + 2 : i) - at;
    }
    return text.size() - at;
  }
  return 2;
}

// The length of the UTF-8 sequence at `at`, 0 when it is not one.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  else return 0;
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i)
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 0;
  return length;
}

}  // namespace

std::string PrintableText(std::string_view text, std::size_t maxCharacters) {
  std::string out;
  out.reserve(text.size());
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size() && characters < maxCharacters;) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == kEscape) {
      i += EscapeLength(text, i);
    } else if (c < 0x20 || c == 0x7F) {
      ++i;
    } else if (c < 0x80) {
      out += static_cast<char>(c);
      ++characters;
      ++i;
    } else if (const std::size_t length = Utf8Length(text, i); length == 0) {
      ++i;
    } else {
      // U+0080 to U+009F (C1 controls) are 0xC2 0x80 … 0xC2 0x9F.
      const bool control = c == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F;
      if (!control) {
        out.append(text.substr(i, length));
        ++characters;
      }
      i += length;
    }
  }
  return out;
}

}  // namespace engine
