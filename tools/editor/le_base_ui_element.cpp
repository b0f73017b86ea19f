/*
 * Switches a panel through its canvas group alone; no object is deactivated here, so IsShown can
 * read the state back from alpha.
 */
#include "tools/editor/le_base_ui_element.hpp"

#include "engine/tasks/awaitables.hpp"

namespace Velmora::LevelEditor {

engine::Task<void> LE_BaseUIElement::Init() { co_await engine::Yield(); }

void LE_BaseUIElement::SetActiveCanvasGroup(engine::CanvasGroup* group, bool isActive) {
  if (group == nullptr) return;
  group->alpha = isActive ? 1.f : 0.f;
  group->interactable = isActive;
  group->blocksRaycasts = isActive;
}

}  // namespace Velmora::LevelEditor
