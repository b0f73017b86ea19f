#pragma once
// InputField: a one-line text input. Typing goes through its gate (the same a
// tap passes, ui_click.hpp) and then character by character (UTF-8
// characters, never a part of one) through its filter and its limit: a
// character the filter refuses (it is asked about each byte of it), or one
// past `characterLimit` characters (0: none), is dropped. Each change tells onValueChanged;
// the end of a typing tells onEndEdit with the text as it stands.
// Leaves out: the caret, selection, multi-line and IME input: a typing
// replaces the whole text, as a designer selecting it all and typing does.
// Ownership: a component owned by its GameObject.

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/button.hpp"

namespace engine {

class InputField : public Selectable {
 public:
  std::string text;
  int characterLimit = 0;
  // True admits a typed byte; a character passes when each of its bytes
  // does. Empty admits every one.
  std::function<bool(char)> characterFilter;
  UIEvent<const std::string&> onValueChanged;
  UIEvent<const std::string&> onEndEdit;
  UIEvent<const std::string&> onSelect;  // the field gains focus
  UIEvent<const std::string&> onSubmit;  // the keyboard's confirm

  // Replaces the text by the typed characters that pass.
  void Type(std::string_view typed);
  void Focus() { onSelect.Invoke(text); }
  void Submit() { onSubmit.Invoke(text); }
  // Sets the text as code does, telling no listener.
  void SetTextWithoutNotify(std::string value) { text = std::move(value); }
};

}  // namespace engine
