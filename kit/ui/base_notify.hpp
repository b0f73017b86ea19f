#pragma once
// BaseNotify and BaseOverlay: the plain bases of the notify layer (the toast)
// and of the overlay layer.

#include "kit/ui/base_ui_element.hpp"

namespace ZIDeroRor::UI {

class BaseNotify : public BaseUIElement {
 public:
  void Init() override {
    BaseUIElement::Init();
    uiType_ = UIType::Notify;
  }
};

class BaseOverlay : public BaseUIElement {
 public:
  void Init() override {
    BaseUIElement::Init();
    uiType_ = UIType::Overlay;
    if (engine::RectTransform* rect = RectTransform()) SetStrechParent(*rect);
  }
};

}  // namespace ZIDeroRor::UI
