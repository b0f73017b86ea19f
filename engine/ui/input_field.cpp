/*
 * Rebuilds a field's text from typed input, reporting a change only if the result differs, then
 * the end of editing either way.
 */
#include "engine/ui/input_field.hpp"

#include <algorithm>

#include "engine/core/utf8.hpp"

namespace engine {

void InputField::Type(std::string_view typed) {
  std::string next;
  int characters = 0;
  for (std::size_t at = 0; at < typed.size();) {
    const std::string_view character = typed.substr(at, utf8::CharLength(typed, at));
    at += character.size();
    // Refused characters do not use up the limit: with a limit of 2 and a digits-only filter,
    // "a12" gives "12".
    if (characterLimit > 0 && characters >= characterLimit) break;
    if (characterFilter && !std::all_of(character.begin(), character.end(), characterFilter)) continue;
    next += character;
    ++characters;
  }
  if (next != text) {
    text = next;
    onValueChanged.Invoke(text);
  }
  onEndEdit.Invoke(text);
}

}  // namespace engine
