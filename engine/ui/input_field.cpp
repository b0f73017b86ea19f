#include "engine/ui/input_field.hpp"

namespace engine {

void InputField::Type(std::string_view typed) {
  std::string next;
  for (const char c : typed) {
    if (characterLimit > 0 && static_cast<int>(next.size()) >= characterLimit) break;
    if (characterFilter && !characterFilter(c)) continue;
    next += c;
  }
  if (next != text) {
    text = next;
    onValueChanged.Invoke(text);
  }
  onEndEdit.Invoke(text);
}

}  // namespace engine
