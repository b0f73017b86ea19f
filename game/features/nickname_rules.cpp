#include "game/features/nickname_rules.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace Velmora::Features::NicknameRules {

namespace {

// Short on purpose: a stand-in until the real filter's list ships.
constexpr std::array<std::string_view, 8> kFilteredWords = {"damn", "crap", "shit", "fuck", "bitch", "bastard", "idiot", "piss"};

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

}  // namespace

bool IsWithinCharLimit(std::string_view text, int minLength, int maxLength) {
  const auto length = static_cast<long long>(text.size());
  return length >= minLength && length <= maxLength;
}

bool IsAlphanumeric(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x80 && (std::isalnum(u) || c == ' ');
  });
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

std::string CharLimitError(int minLength, int maxLength) {
  std::string message = kCharLimitError;
  message.replace(message.find("{0}"), 3, std::to_string(minLength));
  message.replace(message.find("{1}"), 3, std::to_string(maxLength));
  return message;
}

std::optional<std::string> Refusal(std::string_view text, int minLength, int maxLength) {
  if (!IsWithinCharLimit(text, minLength, maxLength)) return CharLimitError(minLength, maxLength);
  if (!IsAlphanumeric(text)) return std::string(kNonAlphanumericError);
  if (IsBlank(text)) return std::string(kEmptyError);
  if (ProfanityFilter().ContainsProfanity(text)) return std::string(kNotChangedError);
  return std::nullopt;
}

bool ProfanityFilter::ContainsProfanity(std::string_view text) const {
  const std::string lower = Lower(text);
  return std::any_of(kFilteredWords.begin(), kFilteredWords.end(),
                     [&](std::string_view word) { return lower.find(word) != std::string::npos; });
}

std::string ProfanityFilter::CensorString(std::string text) const {
  const std::string lower = Lower(text);
  for (std::string_view word : kFilteredWords)
    for (std::size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1))
      for (std::size_t i = at; i < at + word.size(); ++i)
        if (text[i] != ' ') text[i] = '*';
  return text;
}

}  // namespace Velmora::Features::NicknameRules
