#pragma once
// ButtonThrottle: put on a button's object, it makes the button refuse taps
// for `duration` seconds after each click (its target graphic stops taking
// touches; with isUseInteractableVar the button is also not interactable), so
// a double tap cannot run an action twice. Disabling the object stops the
// wait; enabling it restores the button at once.

#include "engine/tasks/task.hpp"
#include "engine/ui/button.hpp"

namespace ZIDeroRor::UI {

class ButtonThrottle : public engine::Component {
 public:
  float duration = 0;  // seconds; authored
  bool isUseInteractableVar = false;

  // The authoring step: takes the button on its object and, while the
  // interactable flag is used, turns the button's look transition off.
  void OnValidate();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClick();
  void Restore();
  engine::Task<void> WaitThenRestore(int wait);

  engine::Handle<engine::Button> button_;
  int wait_ = 0;
};

}  // namespace ZIDeroRor::UI
