#pragma once
// LE_ToolBar: the editor's tool bar: one toggle that shows or hides every
// cell's coordinate label, with a crossed-out mark while the labels are off.

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/button.hpp"
#include "kit/core/multicast_event.hpp"

namespace Velmora::LevelEditor {

class LE_ToolBar : public engine::Component {
 public:
  static inline MulticastEvent<bool> ToggleVisibleCallback;

  engine::Toggle* visibleToggle = nullptr;
  engine::GameObject* visibleSlashGO = nullptr;

  engine::Task<void> Init();
  // The toggle's change: tells every cell, then marks the labels off or on.
  void OnToggleVisible(bool isOn);
};

}  // namespace Velmora::LevelEditor
