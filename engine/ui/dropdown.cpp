/*
 * Keeps a dropdown's index and caption in step: both setters store the index before refreshing the
 * caption, and only SetValue notifies listeners.
 */
#include "engine/ui/dropdown.hpp"

#include <algorithm>

namespace engine {

void Dropdown::SetOptions(std::vector<std::string> names) {
  options = std::move(names);
  value = 0;
  ShowCaption();
}

void Dropdown::SetValue(int index) {
  // Empty options are split off because std::clamp needs a low bound no greater than the high one,
  // and size - 1 would be -1.
  const int clamped = options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
  if (clamped == value) return;
  value = clamped;
  ShowCaption();
  onValueChanged.Invoke(value);
}

std::string Dropdown::Chosen() const {
  return value >= 0 && static_cast<std::size_t>(value) < options.size() ? options[static_cast<std::size_t>(value)]
                                                                         : std::string();
}

void Dropdown::ShowCaption() {
  if (Text* caption = captionText.get()) caption->text = Chosen();
}

}  // namespace engine
