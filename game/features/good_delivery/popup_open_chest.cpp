/*
 * Shows the chest through two coroutines: one opens it once the rewards are laid out, the other
 * lifts the close lock after a delay. Each carries the showing_ it started with and stops if the
 * number has moved on. A nonzero startBlocKUiDuration_ is the lock itself.
 */
#include "game/features/good_delivery/popup_open_chest.hpp"

#include "engine/core/log.hpp"
#include "engine/tasks/awaitables.hpp"

namespace Velmora::Features::GoodDelivery {

void PopupOpenChest::Show(std::any data) {
  const auto* chest = std::any_cast<PopupOpenChestData>(&data);
  if (chest == nullptr) {
    engine::Log::Error("PopupOpenChest shown without its PopupOpenChestData");
    return;
  }
  if (!chest->ChestOpenedSprite.empty() && chestOpenImage != nullptr) chestOpenImage->sprite = chest->ChestOpenedSprite;
  if (!chest->ChestClosedSprite.empty() && chestClosedImage != nullptr)
    chestClosedImage->sprite = chest->ChestClosedSprite;
  // A negative duration becomes 0, which means no lock; 2 locks for 2000 ms.
  startBlocKUiDuration_ = std::max(0.0f, chest->StartBlocKUiDuration);
  const int showing = ++showing_;
  Unlock(showing).Forget();
  // The rewards are copied here, before data is moved away below and chest stops being valid.
  Open(chest->Rewards, showing).Forget();
  ZIDeroRor::UI::BasePopup::Show(std::move(data));
  if (m_ChestAnimator != nullptr) m_ChestAnimator->Rebind();
}

engine::Task<void> PopupOpenChest::Open(std::vector<ZIDeroRor::Data::Item> rewards, int showing) {
  // The chest opens once the grid has placed every reward's cell.
  co_await SetupRewards(std::move(rewards));
  if (showing == showing_) ShowRewardAndRunAnim();
}

engine::Task<void> PopupOpenChest::Unlock(int showing) {
  if (txtContinue != nullptr) txtContinue->SetActive(false);
  if (startBlocKUiDuration_ > 0) co_await engine::Delay(startBlocKUiDuration_ * 1000.0);
  // An older showing must not lift the lock of a newer one.
  if (showing != showing_) co_return;
  if (txtContinue != nullptr) txtContinue->SetActive(true);
  startBlocKUiDuration_ = 0;
}

void PopupOpenChest::CloseButton() {
  if (IsLocked()) return;
  ++showing_;
  PopupOpenGiftReward::CloseButton();
}

}  // namespace Velmora::Features::GoodDelivery
