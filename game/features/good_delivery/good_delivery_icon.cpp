/*
 * Keeps the event's home icon up to date and plays the flight of delivered boxes from it. The
 * one-second tick drives Refresh, which copies the remaining time from the manager's live event
 * into the label, while a tap opens the popup without waiting for it. CheckRewardClaimable takes
 * the pending box count from the manager, clears it there and animates from its own copy. Managers
 * are looked up anew at each use, and a null result skips the step.
 */
#include "game/features/good_delivery/good_delivery_icon.hpp"

#include "engine/tasks/awaitables.hpp"
#include "game/features/events/event_controller.hpp"
#include "game/features/events/ui_event_icon_controller.hpp"
#include "game/features/flow_steps.hpp"
#include "game/features/good_delivery/good_delivery_manager.hpp"
#include "game/features/good_delivery/good_delivery_time_based_event.hpp"
#include "game/features/good_delivery/popup_good_delivery_game.hpp"
#include "game/ui/velmora_particle_system.hpp"
#include "kit/core/game_updater.hpp"
#include "kit/core/listener.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Features::GoodDelivery {

GoodDeliveryIcon* GoodDeliveryIcon::Shown() {
  auto* events = ReadyManager<Events::EventController>();
  const Events::UIEventIconController* icons = events != nullptr ? events->GetUIEventIconController() : nullptr;
  if (icons == nullptr) return nullptr;
  auto* icon = dynamic_cast<GoodDeliveryIcon*>(icons->GetEventIcon(Events::GameEventType::GoodDelivery));
  // activeInHierarchy is also false when a parent is switched off, so an icon on a hidden screen
  // counts as not shown.
  return icon != nullptr && icon->gameObject().activeInHierarchy() ? icon : nullptr;
}

void GoodDeliveryIcon::Start() {
  GameUpdater::OnSecondTick.Add(Listener(this, &GoodDeliveryIcon::Refresh));
  Refresh();
}

void GoodDeliveryIcon::OnDestroy() {
  GameUpdater::OnSecondTick.Remove(Listener(this, &GoodDeliveryIcon::Refresh));
  BaseEventIcon::OnDestroy();
}

void GoodDeliveryIcon::Refresh() {
  GoodDeliveryManager* delivery = ReadyManager<GoodDeliveryManager>();
  const GoodDeliveryTimeBasedEvent* event = delivery != nullptr ? delivery->goodDeliveryTimeBasedEvent : nullptr;
  if (event != nullptr && timerTxt != nullptr) timerTxt->text = event->GetRemainingTime();
}

void GoodDeliveryIcon::OnClickIcon() {
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  if (auto* ui = ReadyManager<ZIDeroRor::UI::BaseUIManager>()) ui->ShowPopup<PopupGoodDeliveryGame>().Forget();
}

engine::Task<void> GoodDeliveryIcon::CheckRewardClaimable() {
  auto* ui = ReadyManager<ZIDeroRor::UI::BaseUIManager>();
  GoodDeliveryManager* delivery = ReadyManager<GoodDeliveryManager>();
  if (ui == nullptr || delivery == nullptr) co_return;
  ui->Block(true);
  if (delivery->IsExistBoxNeedToShowAnim()) {
    // Copied before the clear below zeroes the record: with 6 boxes pending, the flight still
    // shows 6 while the record already holds 0.
    const int total = delivery->TotalBoxNeedToBeShowAnim();
    delivery->ClearBoxNeedToShowAnim();
    using Particles::VelmoraParticleSystem;
    if (VelmoraParticleSystem* particles = ReadyManager<VelmoraParticleSystem>(); particles != nullptr) {
      co_await particles
          ->CreateTwoStageItemUIParticleToHeaderView(ZIDeroRor::Data::ItemType::GoodsDeliveryBox,
                                                     gameObject().transform().position(), particles->CenterPoint, 1, total,
                                                     true, true)
          .Play();
    }
    // The pause runs even when no particle system was ready, and input stays blocked through it.
    co_await engine::Delay(1000);
  }
  // Fetched again because the manager found before the awaits may be gone by now.
  if (auto* still = ReadyManager<ZIDeroRor::UI::BaseUIManager>()) still->Block(false);
}

}  // namespace Velmora::Features::GoodDelivery
