/*
 * Animates one tab between its resting and selected looks and unlocks it when its type is
 * announced. Init comes first, as Select and Deselect both move the icon relative to the position
 * it stores.
 */
#include "kit/ui/menu_bar_item.hpp"

#include "engine/core/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "kit/core/listener_manager.hpp"

namespace ZIDeroRor::UI {

void MenuBarItem::Init() {
  // With y 10 at rest and the offset of 55, Select raises the icon to 65 and Deselect brings it
  // back to 10.
  if (iconRect != nullptr) iconInitialPosition = {iconRect->anchoredPosition.x, iconRect->anchoredPosition.y, 0};
  if (textCanvasGroup != nullptr) {
    textCanvasGroup->alpha = 0;
    textCanvasGroup->gameObject().SetActive(true);
  }
  // Shop and home never listen, which is also why IsLocked is false for them.
  if (scrollScreenType == ScrollScreenType::ShopScreen || scrollScreenType == ScrollScreenType::HomeScreen) return;
  ListenerManager::Instance().Register(ListenType::UnlockFeature, Listener(this, &MenuBarItem::ActiveFeature));
  listening_ = true;
}

void MenuBarItem::Select(std::function<void()> callback) {
  if (itemBg != nullptr) itemBg->localScale = {0, 0, 0};
  engine::Sequence sequence = engine::Sequence::Create();
  // The tab's object serves as id, so Deselect can stop this sequence before it ends.
  sequence.SetId(&gameObject());
  if (iconRect != nullptr)
    sequence.Join(engine::Tweens::AnchorPos(*iconRect, {iconInitialPosition.x, iconInitialPosition.y + iconUpOffset},
                                            panelScaleTime));
  if (itemBg != nullptr) sequence.Join(engine::Tweens::Scale(*itemBg, 1.0f, panelScaleTime).SetEase(easeSelect));
  if (textCanvasGroup != nullptr) sequence.Join(engine::Tweens::Fade(*textCanvasGroup, 1, panelScaleTime));
  if (callback) sequence.OnComplete(std::move(callback));
  // Runs as the animation starts, whereas `callback` waits for its end.
  if (TutorialAction) TutorialAction();
}

void MenuBarItem::Deselect(std::function<void()> callback) {
  // Must come first: a select still running would go on raising the icon and fading the label in
  // against the changes below.
  engine::Tweens::Kill(&gameObject());
  engine::Sequence sequence = engine::Sequence::Create();
  sequence.SetId(&gameObject());
  if (iconRect != nullptr) {
    sequence.Join(engine::Tweens::AnchorPos(*iconRect, {iconInitialPosition.x, iconInitialPosition.y}, panelScaleTime));
    sequence.Join(engine::Tweens::Scale(*iconRect, 1.0f, panelScaleTime).SetEase(easeIconDeselect));
  }
  if (callback) sequence.OnComplete(std::move(callback));
  if (textCanvasGroup != nullptr) textCanvasGroup->alpha = 0;
}

void MenuBarItem::ActiveFeature(ScrollScreenType type) {
  if (type != scrollScreenType) return;
  if (iconImage != nullptr) iconImage->color = activeColor;
  if (lockImg != nullptr) lockImg->SetActive(false);
  StopListening();
}

void MenuBarItem::OnDestroy() { StopListening(); }

void MenuBarItem::StopListening() {
  if (!listening_) return;
  listening_ = false;
  ListenerManager::Instance().Unregister(ListenType::UnlockFeature, Listener(this, &MenuBarItem::ActiveFeature));
}

}  // namespace ZIDeroRor::UI
