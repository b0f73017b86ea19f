#pragma once
// LE_InputManager: the editor's keys as class-wide events. The action map
// "LevelEditor" binds Esc, Enter, the four arrows and CtrlCmd (Ctrl, or Cmd
// on a Mac keyboard); each performed key raises its event, and CtrlCmd's
// start and cancel raise pressed and released. It holds no editor state.
// While disabled (the editor's objects are off during a play-test) no key is
// heard; enabled again after Init, each key is heard once. The mouse needs
// nothing here: every cell and panel control is a UI button.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/input/input_action.hpp"
#include "engine/tasks/task.hpp"
#include "kit/core/multicast_event.hpp"

namespace Velmora::LevelEditor {

enum class ArrowDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

class LE_InputManager : public engine::Component {
 public:
  static inline MulticastEvent<> OnClickEscapeCallback;
  static inline MulticastEvent<> OnClickEnterCallback;
  static inline MulticastEvent<> OnCtrlCmdPressedCallback;
  static inline MulticastEvent<> OnCtrlCmdReleasedCallback;
  static inline MulticastEvent<ArrowDirection> OnClickArrowCallback;

  static LE_InputManager* Instance() { return instance_; }

  // The editor's own input actions, as the scene authors them.
  std::shared_ptr<engine::InputActionAsset> inputActions;

  // Finds the map and its seven actions (a missing one fails the start-up),
  // enables the map and hears it.
  engine::Task<void> Init();
  engine::InputActionMap* GetInputActionMap() const { return levelEditorMap_; }

  // The asset the editor scene authors: "LevelEditor" with its seven actions.
  static std::shared_ptr<engine::InputActionAsset> CreateEditorActions();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // One handler: a phase of an action and what it raises.
  struct Binding {
    engine::InputAction* action = nullptr;
    engine::InputAction::Event engine::InputAction::*phase = nullptr;
    std::function<void()> raise;
    engine::InputAction::Event::Id id = 0;
  };
  void Subscribe();
  void Unsubscribe();

  static inline LE_InputManager* instance_ = nullptr;
  engine::InputActionMap* levelEditorMap_ = nullptr;
  std::vector<Binding> bindings_;
  bool subscribed_ = false;
};

}  // namespace Velmora::LevelEditor
