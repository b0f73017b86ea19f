/*
 * Ties the generic time-based event to the scene's delivery manager, so that both work on one
 * configuration and one record. Init takes these from the manager, waits for the manager's own
 * Init and only then decides whether to start. Starting or clearing the event changes the record,
 * after which the manager's milestones are rebuilt. CheckAndShowUI runs the visible part in order:
 * first visit, box flight, claim popup.
 */
#include "game/features/good_delivery/good_delivery_time_based_event.hpp"

#include <stdexcept>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/tasks/awaitables.hpp"
#include "game/features/good_delivery/good_delivery_icon.hpp"
#include "game/features/good_delivery/good_delivery_manager.hpp"
#include "game/features/good_delivery/popup_good_delivery_game.hpp"
#include "kit/data/shipped_config.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::Features::GoodDelivery {

GoodDeliveryTimeBasedEvent::GoodDeliveryTimeBasedEvent() : TimeBasedEvent(Events::GameEventType::GoodDelivery) {
  // Stand until Init swaps in the manager's, so neither pointer is null before that.
  eventConfig = ShippedConfig<GoodsDeliveryConfig>();
  eventData = std::make_shared<UserGoodDeliveryData>();
}

// The manager outlives a list that lets the event go.
GoodDeliveryTimeBasedEvent::~GoodDeliveryTimeBasedEvent() {
  // The manager may already point to a newer event, which must keep its registration.
  if (GoodDeliveryManager* manager = Delivery(); manager != nullptr && manager->goodDeliveryTimeBasedEvent == this)
    manager->goodDeliveryTimeBasedEvent = nullptr;
}

GoodDeliveryManager* GoodDeliveryTimeBasedEvent::Delivery() {
  return GoodDeliveryManager::HasInstance() ? GoodDeliveryManager::Instance() : nullptr;
}

engine::Task<void> GoodDeliveryTimeBasedEvent::Init() {
  GoodDeliveryManager* delivery = GoodDeliveryManager::Instance();
  if (delivery == nullptr) throw std::runtime_error("No GoodDeliveryManager Singleton Instance.");
  eventConfig = delivery->goodsDeliveryConfig;
  eventData = delivery->userGoodDeliveryData;
  delivery->goodDeliveryTimeBasedEvent = this;
  ClearWindows();
  IsInited = true;
  // Awaited first, because the start decision compares the saved event with the current window.
  co_await delivery->Init();
  co_await TryStartEvent();
}

engine::Task<void> GoodDeliveryTimeBasedEvent::TryStartEvent() {
  TryStartAndTrack("eventConfig.CanStart(eventData) ");
  co_await engine::Yield();
}

// The milestones follow the new record.
void GoodDeliveryTimeBasedEvent::Internal_StartTimeBasedEvent() {
  // The base goes first, since the rebuild reads the record it has just started.
  TimeBasedEvent::Internal_StartTimeBasedEvent();
  if (GoodDeliveryManager* delivery = Delivery(); delivery != nullptr && delivery->IsInitedSingleton())
    delivery->Milestones().BuildMilestoneData();
}

void GoodDeliveryTimeBasedEvent::Internal_ClearTimeBasedEventData() {
  engine::Log::Info("Good Delivery Time Based Internal_ClearTimeBasedEventData");
  ClearWindows();
  eventData->ResetEventData();
  // Stored at once, so the next start does not load the cleared event again.
  eventData->Save();
  if (GoodDeliveryManager* delivery = Delivery(); delivery != nullptr && delivery->IsInitedSingleton())
    delivery->Milestones().BuildMilestoneData();
}

bool GoodDeliveryTimeBasedEvent::IsActive() const {
  // Playing needs the unlock level as well; visibility below does not ask for it.
  return activeTime && !IsActiveTimeExpired() && eventConfig->IsEnabled && IsReachUnlockLevel();
}

bool GoodDeliveryTimeBasedEvent::IsVisibleActive() const {
  return visibleTime && !IsVisibleTimeExpired() && eventConfig->IsEnabled;
}

engine::Task<void> GoodDeliveryTimeBasedEvent::CheckAndShowUI() {
  using ZIDeroRor::UI::BaseUIManager;
  // Each wait may outlive the scene: the manager and the UI are looked up again after it.
  GoodDeliveryManager* delivery = Delivery();
  if (delivery == nullptr || !IsActive() || !BaseUIManager::HasInstance()) co_return;
  // IsFirstTimeJoin() is still false on the first visit, so the negation picks that visit.
  if (!delivery->IsFirstTimeJoin()) {
    co_await BaseUIManager::Instance()->ShowPopupAndWaitForHideAsync<PopupGoodDeliveryGame>();
    delivery = Delivery();
    if (delivery == nullptr || !BaseUIManager::HasInstance()) co_return;
    Events::ShowIconWhenMissing(Type());
  }
  GoodDeliveryIcon* icon = GoodDeliveryIcon::Shown();
  // Without boxes to fly or an icon to fly them from, the step ends here and no claim popup
  // follows.
  if (!delivery->IsExistBoxNeedToShowAnim() || icon == nullptr) co_return;
  co_await icon->CheckRewardClaimable();
  delivery = Delivery();
  std::vector<GoodDeliveryMilestoneData> claimable;
  if (delivery == nullptr || !BaseUIManager::HasInstance() || !delivery->IsExistClaimableReward(claimable)) co_return;
  // Input stays blocked for the 250 ms pause between the flight and the popup, and is released
  // before the popup needs it.
  BaseUIManager::Instance()->Block(true);
  co_await engine::Delay(250);
  if (!BaseUIManager::HasInstance()) co_return;
  BaseUIManager::Instance()->Block(false);
  co_await BaseUIManager::Instance()->ShowPopupAndWaitForHideAsync<PopupGoodDeliveryGame>();
}

}  // namespace Velmora::Features::GoodDelivery
