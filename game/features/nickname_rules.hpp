#pragma once
// The rules every path that changes the player's nickname applies (the name
// popup the global tab opens, the profile's name field, the leaderboard
// manager that stores and sends it): 3 to 10 characters of ASCII letters,
// digits and blanks, not blanks alone. Lengths count characters, not bytes.
// The profanity filter matches its words whole, without case: the profile's
// name field stores a name with such a word censored ('*' for its letters),
// the name popup refuses it, and the manager stores no name that still holds
// one (a censored letter counts as a letter there). Plain functions, no state.

#include <optional>
#include <string>
#include <string_view>

namespace Velmora::Features::NicknameRules {

inline constexpr int kMinCharLength = 3;
inline constexpr int kMaxCharLength = 10;
inline constexpr const char* kCharLimitError = "Characters length must be between {0} to {1}";
inline constexpr const char* kNonAlphanumericError = "Only allows letters, numbers and whitespaces";
inline constexpr const char* kEmptyError = "Your name must not be empty";
inline constexpr const char* kNotChangedError = "Your name hasn't changed";

bool IsWithinCharLimit(std::string_view text, int minLength = kMinCharLength, int maxLength = kMaxCharLength);
// "^[a-zA-Z0-9 ]+$".
bool IsAlphanumeric(std::string_view text);
bool IsBlank(std::string_view text);
// The length message filled with the two limits.
std::string CharLimitError(int minLength = kMinCharLength, int maxLength = kMaxCharLength);
// The message of the first failing test of the name as typed (length,
// characters, blanks only); none when it passes. The filter is asked apart.
std::optional<std::string> Refusal(std::string_view text, int minLength = kMinCharLength,
                                   int maxLength = kMaxCharLength);
// The manager's gate before it stores a name: the tests above, with a
// censored letter ('*') as a letter, then no filtered word ("Your name hasn't
// changed").
std::optional<std::string> StoreRefusal(std::string_view name);

// A stand-in for the profanity filter: a built-in list, each word matched
// whole (not inside a longer word) and without case.
class ProfanityFilter {
 public:
  bool ContainsProfanity(std::string_view text) const;
  // Each listed word found has its letters replaced by '*'.
  std::string CensorString(std::string text) const;
};

}  // namespace Velmora::Features::NicknameRules
