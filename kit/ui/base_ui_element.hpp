#pragma once
// BaseUIElement: what every screen and popup of the UI kit shares: it is shown
// with an untyped data object and hidden, and raises OnHide when it hides.
// The look (show and hide sequences, canvas groups) comes with the UI kit
// itself; here showing is the element's object being active. Elements are
// components owned by their objects; the UI manager keeps the loaded ones.

#include <any>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "kit/core/multicast_event.hpp"

namespace ZIDeroRor::UI {

class BaseUIElement : public engine::Component {
 public:
  // Raised each time the element hides; a listener that wants one call
  // removes itself when called.
  MulticastEvent<> OnHide;

  virtual void Init() { isInited_ = true; }
  virtual void Show(std::any data) {
    data_ = std::move(data);
    gameObject().SetActive(true);
    isShowing_ = true;
  }
  virtual void Hide() {
    if (!isShowing_) return;
    isShowing_ = false;
    gameObject().SetActive(false);
    OnHide.Invoke();
  }

  bool IsInited() const { return isInited_; }
  bool IsShowing() const { return isShowing_; }
  bool IsScreen() const { return isScreen_; }
  bool IsPopup() const { return isPopup_; }
  // The data of the last Show.
  const std::any& Data() const { return data_; }

 protected:
  bool isScreen_ = false;
  bool isPopup_ = false;

 private:
  std::any data_;
  bool isInited_ = false;
  bool isShowing_ = false;
};

}  // namespace ZIDeroRor::UI
