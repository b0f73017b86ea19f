#pragma once
// Dropdown: a choice among named options. `value` indexes the chosen one; the
// caption text (when set) reads its name, so the text view shows the dropdown
// as `NAME [OPTION]`. SetValue clamps into the options and tells the
// listeners when the choice changed; SetOptions chooses the first.
// Leaves out: the opened list, option images.

#include <string>
#include <vector>

#include "engine/ui/button.hpp"

namespace engine {

class Dropdown : public Selectable {
 public:
  std::vector<std::string> options;
  int value = 0;
  Handle<Text> captionText;
  UIEvent<int> onValueChanged;

  void SetOptions(std::vector<std::string> names);
  void SetValue(int index);
  // The chosen option's name; empty without options.
  std::string Chosen() const;

 private:
  void ShowCaption();
};

}  // namespace engine
