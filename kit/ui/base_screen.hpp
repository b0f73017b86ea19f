#pragma once
// BaseScreen: a full screen of the screen layer. Hiding one tells the game
// that the player went back home (BackHome on the event bus) before it hides.

#include "kit/core/listener_manager.hpp"
#include "kit/ui/base_ui_element.hpp"

namespace ZIDeroRor::UI {

class BaseScreen : public BaseUIElement {
 public:
  void Init() override {
    BaseUIElement::Init();
    isScreen_ = true;
  }
  void Hide() override {
    ListenerManager::Instance().Broadcast(ListenType::BackHome);
    BaseUIElement::Hide();
  }
};

// A main screen of the side-by-side scroll of the home (home, shop ...).
class BaseScrollScreen : public BaseScreen {};

}  // namespace ZIDeroRor::UI
