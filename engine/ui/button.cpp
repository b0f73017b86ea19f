/*
 * Stores a toggle's new state before telling its listeners, and ignores an unchanged value.
 */
#include "engine/ui/button.hpp"

namespace engine {

void Toggle::SetIsOn(bool value) {
  if (isOn == value) return;
  isOn = value;
  onValueChanged.Invoke(isOn);
}

}  // namespace engine
