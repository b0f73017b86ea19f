#pragma once
// LE_BaseUIElement: the base of the editor's panels that show and hide
// through their canvas group. Unlike the game's UI manager, every editor
// element is in the scene from the start.

#include "engine/core/component.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/canvas.hpp"

namespace Velmora::LevelEditor {

class LE_BaseUIElement : public engine::Component {
 public:
  engine::CanvasGroup* canvasGroup = nullptr;

  virtual engine::Task<void> Init();
  virtual void Show() {}
  virtual void Hide() {}

  // On: alpha 1, takes touches; off: alpha 0, lets them through. A missing
  // group is ignored.
  static void SetActiveCanvasGroup(engine::CanvasGroup* group, bool isActive);
  bool IsShown() const { return canvasGroup != nullptr && canvasGroup->alpha > 0; }
};

}  // namespace Velmora::LevelEditor
