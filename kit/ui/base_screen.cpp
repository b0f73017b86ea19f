/*
 * Runs the show and hide of both kinds of screen through optional sequences. PlayShow and PlayHide
 * hold the shared steps; the caller passes the sequences and the final step to run when the hide
 * is over. A scroll screen viewed as an overlay uses its second pair of sequences and returns to
 * the strip when that hide ends.
 */
#include "kit/ui/base_screen.hpp"

#include "kit/core/listener_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace ZIDeroRor::UI {
namespace {

void PlayShow(engine::AnimationSequencer* show, engine::AnimationSequencer* hide) {
  if (show == nullptr) return;
  if (hide != nullptr) hide->ResetToInitialState();
  show->Play();
}

// Hides through `show`/`hide` (or at once without a hide sequence); a call
// while the hide sequence plays is ignored. `end` is the base hide.
template <typename Element>
void PlayHide(Element* element, engine::AnimationSequencer* show, engine::AnimationSequencer* hide,
              void (*end)(Element&)) {
  if (hide == nullptr) {
    end(*element);
    return;
  }
  if (hide->IsPlaying()) return;
  if (show != nullptr) show->ResetToInitialState();
  // The element may be destroyed before the sequence ends; the final step is then skipped.
  engine::Handle<Element> self(element);
  hide->Play([self, end] {
    if (Element* alive = self.get()) end(*alive);
  });
}

}  // namespace

void BaseScreen::Init() {
  BaseUIElement::Init();
  uiType_ = UIType::Screen;
}

void BaseScreen::Show(std::any data) {
  BaseUIElement::Show(std::move(data));
  PlayShow(showSequenceController.get(), hideSequenceController.get());
}

void BaseScreen::Hide() {
  // A Hide during the hide sequence changes nothing, so it tells nothing.
  if (engine::AnimationSequencer* hide = hideSequenceController.get(); hide != nullptr && hide->IsPlaying()) return;
  // Sent before the hide starts, so listeners run while this screen still counts as shown.
  ListenerManager::Instance().Broadcast(ListenType::BackHome);
  HideWithoutBroadCast();
}

void BaseScreen::HideWithoutBroadCast() {
  // The final step names BaseUIElement::Hide explicitly: a virtual call would enter
  // BaseScreen::Hide again and broadcast a second time.
  PlayHide<BaseScreen>(this, showSequenceController.get(), hideSequenceController.get(),
                       [](BaseScreen& s) { s.BaseUIElement::Hide(); });
}

void BaseScrollScreen::Show(std::any data) {
  BaseUIElement::Show(std::move(data));
  PlayShow(showSequenceController.get(), hideSequenceController.get());
}

void BaseScrollScreen::Hide() {
  // While the overlay flag is set, Hide ends the overlay view with the overlay sequences instead
  // of the ordinary ones.
  if (isShowOverlay_) {
    HideOverlay();
    return;
  }
  PlayHide<BaseScrollScreen>(this, showSequenceController.get(), hideSequenceController.get(),
                             [](BaseScrollScreen& s) { s.BaseUIElement::Hide(); });
}

void BaseScrollScreen::ShowOverlay() {
  isShowOverlay_ = true;
  PlayShow(showOverlaySequenceController.get(), hideOverlaySequenceController.get());
}

void BaseScrollScreen::HideOverlay() {
  isShowOverlay_ = false;
  PlayHide<BaseScrollScreen>(this, showOverlaySequenceController.get(), hideOverlaySequenceController.get(),
                             [](BaseScrollScreen& s) { s.EndOverlay(); });
}

void BaseScrollScreen::EndOverlay() {
  // The type of a scroll screen stays Unknow, so the manager releases nothing during this hide and
  // the screen is still there to be attached below.
  BaseUIElement::Hide();
  if (BaseUIManager* manager = BaseUIManager::Existing()) manager->AttachToScrollScreen(*this);
}

void BaseScrollScreen::ShowCanvas() { UIExtensions::SetActiveCanvasGroup(CanvasGroup(), true); }

void BaseScrollScreen::SetBlockRaycasts(bool value) {
  if (engine::CanvasGroup* group = CanvasGroup()) group->blocksRaycasts = value;
}

}  // namespace ZIDeroRor::UI
