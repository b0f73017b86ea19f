/*
 * Runs a popup's show and hide around two optional sequences. Show makes the element visible first
 * and then plays its sequence; Hide plays its sequence first and runs the base hide at the end,
 * since that may release the popup.
 */
#include "kit/ui/base_popup.hpp"

#include "engine/ui/graphics.hpp"

namespace ZIDeroRor::UI {

void BasePopup::Init() {
  BaseUIElement::Init();
  uiType_ = UIType::Popup;
  if (engine::RectTransform* rect = RectTransform()) SetStrechParent(*rect);
  auto* image = gameObject().GetComponent<engine::Image>();
  if (image == nullptr) {
    // Modal either way: a clear background still takes every touch meant
    // for what lies under the popup.
    image = gameObject().AddComponent<engine::Image>();
    image->color = engine::Color::clear();
  } else if (!IgnoreBGColor) {
    image->color = engine::Color(0, 0, 0, 0.8f);
  }
}

void BasePopup::Show(std::any data) {
  isShowAnimCompleted_ = false;
  BaseUIElement::Show(std::move(data));
  // Hide leaves the group not interactable, so a popup that is kept and shown again needs this.
  if (engine::CanvasGroup* group = CanvasGroup()) group->interactable = true;
  engine::AnimationSequencer* show = showSequenceController.get();
  if (show == nullptr) {
    isShowAnimCompleted_ = true;  // nothing to wait for: its buttons work at once
    return;
  }
  if (engine::AnimationSequencer* hide = hideSequenceController.get()) hide->ResetToInitialState();
  // The popup may be destroyed while the sequence plays, so the callback holds a handle and not
  // `this`.
  engine::Handle<BasePopup> self(this);
  show->Play([self] {
    if (BasePopup* alive = self.get()) alive->isShowAnimCompleted_ = true;
  });
}

void BasePopup::Hide() {
  isShowAnimCompleted_ = false;
  OnPreHide.Invoke();
  if (engine::CanvasGroup* group = CanvasGroup()) group->interactable = false;
  engine::AnimationSequencer* hide = hideSequenceController.get();
  if (hide == nullptr) {
    BaseUIElement::Hide();
    return;
  }
  // A repeated Hide lets the running sequence finish, so the base hide runs once.
  if (hide->IsPlaying()) return;
  if (engine::AnimationSequencer* show = showSequenceController.get()) show->ResetToInitialState();
  engine::Handle<BasePopup> self(this);
  hide->Play([self] {
    if (BasePopup* alive = self.get()) alive->BaseUIElement::Hide();
  });
}

}  // namespace ZIDeroRor::UI
