#include "engine/core/printable_text.hpp"

namespace engine {

namespace {

constexpr unsigned char kEscape = 0x1B;
constexpr unsigned char kBell = 0x07;

// Where a sequence of `kind` ends whose body starts at `i`: '[' a CSI
// (parameters, then one final byte); ']', 'P', '_', '^' a string, up to BEL
// or a string terminator (ESC '\' or its C1 form).
std::size_t SequenceEnd(std::string_view text, char kind, std::size_t i) {
  for (; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const unsigned char next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (kind == '[') {
      if (c >= 0x40 && c <= 0x7E) return i + 1;
    } else {
      if (c == kBell) return i + 1;
      if (c == kEscape) return next == '\\' ? i + 2 : i;
      if (c == 0xC2 && next == 0x9C) return i + 2;
    }
  }
  return text.size();
}

bool OpensSequence(char kind) { return kind == '[' || kind == ']' || kind == 'P' || kind == '_' || kind == '^'; }

// Where the escape sequence starting at `at` (an ESC) ends.
std::size_t EscapeEnd(std::string_view text, std::size_t at) {
  if (at + 1 >= text.size()) return text.size();
  const char kind = text[at + 1];
  return OpensSequence(kind) ? SequenceEnd(text, kind, at + 2) : at + 2;
}

// Where the C1 control at `at` (0xC2, then 0x80 to 0x9F) ends: its CSI and
// strings take their body along, as their ESC forms do.
std::size_t C1ControlEnd(std::string_view text, std::size_t at) {
  const char kind = static_cast<char>(static_cast<unsigned char>(text[at + 1]) - 0x40);
  return OpensSequence(kind) ? SequenceEnd(text, kind, at + 2) : at + 2;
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
      i = EscapeEnd(text, i);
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
      if (c == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
        i = C1ControlEnd(text, i);
        continue;
      }
      out.append(text.substr(i, length));
      ++characters;
      i += length;
    }
  }
  return out;
}

}  // namespace engine
