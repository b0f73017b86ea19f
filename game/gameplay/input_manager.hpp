#pragma once
// InputManager: turns a gameplay tap (the primary touch, else the mouse) into
// a world position on the board and announces it; taps that land on UI
// (engine::IsPointerOverUI: a shown popup's background, the UI kit's
// full-screen blocker) never reach the board.
// The action asset is shared with whoever authored it; the camera is the
// scene's and is held weakly.

#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/input/camera.hpp"
#include "engine/input/input_action.hpp"
#include "engine/tasks/task.hpp"
#include "kit/core/multicast_event.hpp"

namespace Velmora::Gameplay {

class InputManager : public engine::Component {
 public:
  // Every accepted tap, as (world x, world y, 0). The grid manager listens.
  static inline MulticastEvent<engine::Vector3> OnClickPosition;

  std::shared_ptr<engine::InputActionAsset> gameplayInput;  // holds the map "Gameplay"
  engine::Handle<engine::Camera> gameCamera;                // the main camera when not set

  engine::Task<void> InitializeAsync();
  void SetActiveGameInput(bool value);

 protected:
  void OnDestroy() override;

 private:
  void OnClick(const engine::InputAction::CallbackContext& context);

  engine::InputActionMap* gameplayActionMap = nullptr;
  engine::InputAction* clickAction = nullptr;
  engine::InputAction::Event::Id clickHandler_ = 0;
};

}  // namespace Velmora::Gameplay
