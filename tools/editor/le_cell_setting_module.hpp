#pragma once
// LE_CellSettingModule: the base of the inspector's modules (the option
// pickers and the tunnel queue editor), initialised once by their owner.

#include "engine/core/component.hpp"

namespace Velmora::LevelEditor {

class LE_CellSettingModule : public engine::Component {
 public:
  virtual void Init() {}
};

}  // namespace Velmora::LevelEditor
