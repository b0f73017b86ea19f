#pragma once
// BaseUIElement: the base of every screen, popup, toast, overlay and scroll
// screen. One life: Init once right after the UI manager makes it (it ends
// hidden, without OnHide), then Show(data) and Hide any number of times; every
// hide is told to the manager, which may release (destroy) the element.
// Hidden means the element's canvas group is off (alpha 0, touches pass) and
// its raycaster disabled; the object stays active.
// Derived elements override Init, Show, Hide and RegisterButtons and call the
// base operation. Components owned by their objects; the manager keeps them.

#include <any>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/ui_raycast.hpp"
#include "engine/ui/canvas.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/ui/ui_type.hpp"

namespace ZIDeroRor::UI {

class BaseUIElement : public engine::Component {
 public:
  MulticastEvent<> OnShow;  // at the end of every Show
  MulticastEvent<> OnHide;  // at the end of every Hide, after the manager was told
  // When the element is destroyed (a release): who waits for a hide that
  // will never come hears this instead.
  MulticastEvent<> OnReleased;

  // Authored: an inner rect that Init stretches over the element.
  engine::RectTransform* rtWrapper = nullptr;

  virtual void Init();
  virtual void Show(std::any data);
  virtual void Hide();

  bool IsHide() const { return isHide_; }
  bool IsInited() const { return isInited_; }
  UIType GetUIType() const { return uiType_; }
  engine::CanvasGroup* CanvasGroup() const { return canvasGroup_.get(); }
  engine::GraphicRaycaster* GraphicRaycaster() const { return graphicRaycaster_.get(); }
  engine::RectTransform* RectTransform() const { return gameObject().rectTransform(); }
  // The short name of the element's own class ("PopupWin"): its key in the
  // manager and its template's name.
  std::string ClassName() const;

 protected:
  virtual void RegisterButtons() {}
  // Fills its parent exactly.
  static void SetStrechParent(engine::RectTransform& rect);
  void OnDestroy() override;

  UIType uiType_ = UIType::Unknow;

 private:
  void SetShown(bool shown);

  engine::Handle<engine::CanvasGroup> canvasGroup_;
  engine::Handle<engine::GraphicRaycaster> graphicRaycaster_;
  bool isHide_ = false;
  bool isInited_ = false;
};

}  // namespace ZIDeroRor::UI
