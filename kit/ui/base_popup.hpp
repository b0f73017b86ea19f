#pragma once
// BasePopup: a popup of the popup layer, with optional show and hide
// sequences (both or neither), interactable only while shown, and an optional
// dimmed background (its own Image, when IgnoreBGColor is off). Close buttons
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
