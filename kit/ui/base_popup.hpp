#pragma once
// BasePopup: a popup of the popup layer, with optional show and hide
// sequences (both or neither), interactable only while shown, and a
// full-screen background: its own Image, dimmed when IgnoreBGColor is off, or
// a clear one Init adds. The background makes it modal: while the popup
// shows, a touch anywhere lands on it or its content, never on the board,
// the screens, the menu bar or the popups beneath it. Close buttons
// check IsShowAnimCompleted so that a tap during the show sequence is ignored;
// a popup without a show sequence counts as shown at once.

#include "engine/ui/animation.hpp"
#include "kit/ui/base_ui_element.hpp"

namespace ZIDeroRor::UI {

class BasePopup : public BaseUIElement {
 public:
  MulticastEvent<> OnPreHide;  // first thing in Hide
  engine::Handle<engine::AnimationSequencer> showSequenceController;
  engine::Handle<engine::AnimationSequencer> hideSequenceController;
  bool IgnoreBGColor = true;

  void Init() override;
  void Show(std::any data) override;
  void Hide() override;
  bool IsShowAnimCompleted() const { return isShowAnimCompleted_; }

 private:
  bool isShowAnimCompleted_ = false;
};

}  // namespace ZIDeroRor::UI
