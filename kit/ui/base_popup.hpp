#pragma once
// BasePopup: a popup of the popup layer. OnPreHide is raised as it starts to
// hide, before OnHide.

#include "kit/ui/base_ui_element.hpp"

namespace ZIDeroRor::UI {

class BasePopup : public BaseUIElement {
 public:
  MulticastEvent<> OnPreHide;
  bool IgnoreBGColor = false;

  void Init() override {
    BaseUIElement::Init();
    isPopup_ = true;
  }
  void Hide() override {
    if (!IsShowing()) return;
    OnPreHide.Invoke();
    BaseUIElement::Hide();
  }
};

// The toast of the notify layer: one message, hidden by itself after 2 s.
class NotifyMessage : public BaseUIElement {
 public:
  static constexpr double kShowMilliseconds = 2000;
  void Show(std::any data) override;
  int ShowCount() const { return shows_; }

 private:
  int shows_ = 0;
};

}  // namespace ZIDeroRor::UI
