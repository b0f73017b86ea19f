#pragma once
// LE_Boot: the editor's start-up, on the editor scene's first frame, each
// step awaited: the grid, the input, the UI (the setting screen and its
// panels), the level files, one frame. A failing step ends the start-up and
// is logged. Then the editor shows no grid until New or a level of the list.

#include "engine/core/component.hpp"
#include "engine/tasks/task.hpp"

namespace Velmora::LevelEditor {

class LE_GridManager;
class LE_InputManager;
class LE_LevelManager;
class LE_UIManager;

class LE_Boot : public engine::Component {
 public:
  LE_GridManager* gridManager = nullptr;
  LE_InputManager* inputManager = nullptr;
  LE_UIManager* uiManager = nullptr;
  LE_LevelManager* levelManager = nullptr;

  bool IsStarted() const { return started_; }
  bool IsFailed() const { return failed_; }

 protected:
  void Start() override;

 private:
  engine::Task<void> Run();

  bool started_ = false;
  bool failed_ = false;
};

// Registers the scenes "LevelEditor" (its grid, UI and managers, as the
// editor authors them) and "LevelPlayTest".
void RegisterEditorScenes();

}  // namespace Velmora::LevelEditor
