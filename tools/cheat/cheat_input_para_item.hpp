#pragma once
// CheatInputParaItem: one parameter row of the console's detail pane: the
// parameter's name, and a toggle for a flag, a dropdown of its members for an
// enumeration, or a text field for the rest (whose filter admits what the
// type can read). GetParaValue reads the row:
// a number that does not parse is refused with a message naming the
// parameter, never passed on as a made-up value.

#include <cstddef>
#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/graphics.hpp"
#include "engine/ui/input_field.hpp"
#include "tools/cheat/cheat_method.hpp"

class CheatInputParaItem : public engine::Component {
 public:
  engine::Text* lblName = nullptr;
  engine::InputField* ifPara = nullptr;
  engine::Toggle* tggBool = nullptr;
  engine::Dropdown* ddInput = nullptr;
  CheatParameter info;

  void Show(const CheatParameter& parameter);
  // Names the inputs after the row's place among the parameters (1 for the
  // first): ParaValue1, ParaToggle1, ParaChoice1, so a script can fill each
  // row of a cheat with several parameters.
  void NameInputs(std::size_t place);
  // The row's value, of the parameter's type; none, with `error` set, when
  // the typed text does not read as that type.
  std::optional<CheatValue> GetParaValue(std::string& error) const;
};
