/*
 * Checks a name in a fixed order and returns the message of the first test that fails. Both public
 * refusals run the same private overload, whose flag decides whether '*' passes as a letter.
 * Detecting and censoring words share one search, so they agree on what counts as a match.
 */
#include "game/features/nickname_rules.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "engine/core/utf8.hpp"

namespace Velmora::Features::NicknameRules {

namespace {

// Short on purpose: a stand-in until the real filter's list ships.
constexpr std::array<std::string_view, 8> kFilteredWords = {"damn", "crap", "shit", "fuck", "bitch", "bastard", "idiot", "piss"};

// Works byte for byte, so a position found in the lowered copy is valid in the original text. The
// unsigned char parameter matters: tolower is undefined for negative char values.
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// Bytes from 0x80 up belong to multi-byte UTF-8 characters, so an accented letter beside a listed
// word makes it part of a longer one.
bool IsWordByte(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 0x80 || std::isalnum(u);
}

// Where each listed word stands whole in the text: its first byte and length.
std::vector<std::pair<std::size_t, std::size_t>> FilteredWords(std::string_view text) {
  const std::string lower = Lower(text);
  std::vector<std::pair<std::size_t, std::size_t>> found;
  for (std::string_view word : kFilteredWords)
    for (std::size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
      // In "idiots idiot" the hit at 0 fails because 's' follows it; the search resumes at 1 and
      // keeps the hit at 7. The edge tests come first so that neither index leaves the string.
      const std::size_t end = at + word.size();
      if ((at == 0 || !IsWordByte(lower[at - 1])) && (end == lower.size() || !IsWordByte(lower[end])))
        found.emplace_back(at, word.size());
    }
  return found;
}

bool IsAllowed(char c, bool censored) {
  const auto u = static_cast<unsigned char>(c);
  return (u < 0x80 && (std::isalnum(u) || c == ' ')) || (censored && c == '*');
}

std::optional<std::string> Refusal(std::string_view text, int minLength, int maxLength, bool censored) {
  if (!IsWithinCharLimit(text, minLength, maxLength)) return CharLimitError(minLength, maxLength);
  // all_of holds for empty text, hence the separate test, which matters when the minimum length is
  // 0.
  if (text.empty() || !std::all_of(text.begin(), text.end(), [&](char c) { return IsAllowed(c, censored); }))
    return std::string(kNonAlphanumericError);
  if (IsBlank(text)) return std::string(kEmptyError);
  return std::nullopt;
}

}  // namespace

bool IsWithinCharLimit(std::string_view text, int minLength, int maxLength) {
  const auto length = static_cast<long long>(engine::utf8::Length(text));
  return length >= minLength && length <= maxLength;
}

bool IsAlphanumeric(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return IsAllowed(c, false); });
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

std::string CharLimitError(int minLength, int maxLength) {
  // Both placeholders must stay in the message: replace throws when find returns npos.
  std::string message = kCharLimitError;
  message.replace(message.find("{0}"), 3, std::to_string(minLength));
  message.replace(message.find("{1}"), 3, std::to_string(maxLength));
  return message;
}

std::optional<std::string> Refusal(std::string_view text, int minLength, int maxLength) {
  return Refusal(text, minLength, maxLength, false);
}

std::optional<std::string> StoreRefusal(std::string_view name) {
  if (auto refusal = Refusal(name, kMinCharLength, kMaxCharLength, true)) return refusal;
  if (ProfanityFilter().ContainsProfanity(name)) return std::string(kNotChangedError);
  return std::nullopt;
}

bool ProfanityFilter::ContainsProfanity(std::string_view text) const { return !FilteredWords(text).empty(); }

std::string ProfanityFilter::CensorString(std::string text) const {
  // The matches are collected before any byte changes, and each '*' replaces one byte, so later
  // positions stay right.
  for (const auto& [at, length] : FilteredWords(text))
    for (std::size_t i = at; i < at + length; ++i)
      if (text[i] != ' ') text[i] = '*';
  return text;
}

}  // namespace Velmora::Features::NicknameRules
