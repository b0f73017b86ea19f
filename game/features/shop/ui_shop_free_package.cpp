#include "game/features/shop/ui_shop_free_package.hpp"

#include "game/ui/velmora_particle_system.hpp"
#include "kit/core/date_time_extensions.hpp"
#include "kit/services/shop_manager.hpp"
#include "kit/ui/input_block.hpp"

namespace Velmora::Features::Shop {

namespace {

// The saved next time drops the fraction of its second: a countdown counts
// every second begun, so a fresh claim reads its whole period.
engine::TimeSpan WholeSecondsLeft(engine::TimeSpan left) {
  const std::int64_t second = engine::TimeSpan::TicksPerSecond;
  const std::int64_t ticks = left.Ticks();
  return engine::TimeSpan(ticks > 0 ? (ticks + second - 1) / second * second : ticks);
}

}  // namespace

void UIShopFreePackage::OnShow() {
  if (freePack == nullptr) return;
  if (amountText != nullptr) amountText->text = std::to_string(freePack->Config.RewardAmount);
  if (freePack->CanReceivedFreeOffer()) {
    OnOfferAvailable();
  } else {
    ShowWaiting();
  }
  if (heard_ != nullptr) return;
  heard_ = freePack;
  shop_ = ShopManager::HasInstance() ? engine::Handle<ShopManager>(ShopManager::Instance()) : engine::Handle<ShopManager>();
  availableHandler_ = freePack->OnOfferAvailable.Add(std::function<void()>([this] { OnOfferAvailable(); }));
  unavailableHandler_ = freePack->OnOfferUnavailable.Add(std::function<void()>([this] { OnOfferUnavailable(); }));
}

void UIShopFreePackage::OnHide() {
  // The pack goes with the shop manager: once that is gone there is nothing to leave.
  if (heard_ != nullptr && shop_.get() != nullptr) {
    heard_->OnOfferAvailable.Remove(availableHandler_);
    heard_->OnOfferUnavailable.Remove(unavailableHandler_);
  }
  heard_ = nullptr;
}

void UIShopFreePackage::OnDestroy() { OnHide(); }

void UIShopFreePackage::OnOfferAvailable() {
  if (button != nullptr) button->interactable = true;
  if (buttonText != nullptr) buttonText->text = "Free";
  if (buttonAnimator != nullptr) buttonAnimator->ToggleAnim(true);
}

void UIShopFreePackage::OnOfferUnavailable() { ShowWaiting(); }

void UIShopFreePackage::ShowWaiting() {
  if (button != nullptr) button->interactable = false;
  if (buttonText != nullptr) {
    const bool ready = freePack != nullptr && freePack->IsReady();
    buttonText->text = ready ? DateTimeExtensions::ToStringCountdown(WholeSecondsLeft(freePack->GetFreeOfferRemainingTime()))
                             : "Loading...";
  }
  if (buttonAnimator != nullptr) buttonAnimator->ToggleAnim(false);
}

engine::Task<void> UIShopFreePackage::OnClickReceive() {
  if (freePack == nullptr || !freePack->CanReceivedFreeOffer()) co_return;
  // Held until the flight has landed, or the card went: the input comes back either way.
  const ZIDeroRor::UI::InputBlock block;
  const ZIDeroRor::Data::Item reward{freePack->Config.RewardType, freePack->Config.RewardAmount};
  freePack->ReceiveOffer();
  using Particles::VelmoraParticleSystem;
  if (VelmoraParticleSystem::HasInstance()) {
    const engine::Vector3 from = iconImage != nullptr ? iconImage->transform().position() : transform().position();
    co_await VelmoraParticleSystem::Instance()->CreateItemUIParticleToHeaderView(reward, from, reward.Amount, true).Play();
  }
}

}  // namespace Velmora::Features::Shop
