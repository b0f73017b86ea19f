/*
 * Keeps the crossed-out mark opposite to the toggle, from its starting state in Init and then on
 * each change, after the listeners have been told.
 */
#include "tools/editor/le_tool_bar.hpp"

#include "engine/tasks/awaitables.hpp"

namespace Velmora::LevelEditor {

engine::Task<void> LE_ToolBar::Init() {
  // Without a toggle the mark is hidden.
  if (visibleSlashGO != nullptr) visibleSlashGO->SetActive(visibleToggle != nullptr && !visibleToggle->isOn);
  co_await engine::Yield();
}

void LE_ToolBar::OnToggleVisible(bool isOn) {
  ToggleVisibleCallback.Invoke(isOn);
  if (visibleSlashGO != nullptr) visibleSlashGO->SetActive(!isOn);
}

}  // namespace Velmora::LevelEditor
