/*
 * Runs the offers' part of the event flows. The flag action maps the flow's state flags to
 * starting and showing an offer, both found through the controller. The after-win entry ties the
 * remove-ads bundle to the win interstitial with two handlers that share one state object:
 * whichever event comes first, taking the bundle or hiding its popup, decides whether the
 * interstitial follows.
 */
#include "game/features/offers/offer_flow_steps.hpp"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/awaitables.hpp"
#include "game/features/flow_steps.hpp"
#include "game/features/offers/offer_remove_ads_bundle.hpp"
#include "game/features/offers/offer_controller.hpp"
#include "game/features/offers/popup_remove_ads_bundle.hpp"
#include "game/level/game_config.hpp"
#include "kit/data/shipped_config.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/interstitial_step.hpp"

namespace Velmora::Features::Offers {

using EventFlow::FlowActionState;
using ZIDeroRor::UI::BaseUIManager;

namespace {

// The offer of that type; none when the controller has not started or does
// not hold it (both logged).
BaseOffer* FindOffer(OfferType type) {
  OfferController* controller = ReadyManager<OfferController>();
  if (controller == nullptr) {
    engine::Log::Warning("[EventFlow] OfferController has not started; skipping " + ToString(type));
    return nullptr;
  }
  return controller->GetOffer(type);
}

engine::Task<void> WinInterstitial(std::string screenName) {
  return ZIDeroRor::InterstitialStep(ZIDeroRor::InterstitialAdFlow::Win, std::move(screenName),
                                     ZIDeroRor::AdsReason::level_win);
}

// The bundle popup's two handlers: taking the bundle drops the close
// handler, so a taken bundle brings no interstitial; closing the popup
// without taking it starts the interstitial.
struct BundleHandlers {
  using HandlerId = MulticastEvent<>::HandlerId;
  OfferRemoveAdsBundle* offer = nullptr;
  engine::Handle<PopupRemoveAdsBundle> popup;
  // Each id is set only while its handler is attached, so both detach functions can be called
  // again without removing anything twice.
  std::optional<HandlerId> taken;
  std::optional<HandlerId> close;

  void DetachTaken() {
    if (taken) offer->OnTaken.Remove(*taken);
    taken.reset();
  }
  void DetachClose() {
    // The popup is held by a handle because it can be destroyed before this runs; then there is
    // nothing left to remove the handler from.
    if (close && popup) popup->OnHide.Remove(*close);
    close.reset();
  }
};

}  // namespace

engine::Task<bool> ExecuteActionFlagOffer(EventFlow::EventFlowInfo info, OfferType type, bool fromInit,
                                          bool passedSpecificCondition) {
  // The flags are tested one after another and can be combined: Start with Show starts the offer,
  // waits a frame and then shows it.
  bool result = true;
  if (HasFlag(info.State, FlowActionState::Start)) co_await HandleOffer_TryStart(type, fromInit);
  if (HasFlag(info.State, FlowActionState::Show)) result = co_await HandleOffer_TryShow(type);
  if (HasFlag(info.State, FlowActionState::ShowWithCondition) && passedSpecificCondition)
    result = co_await HandleOffer_TryShow(type);
  co_return result;
}

engine::Task<void> HandleOffer_TryStart(OfferType type, bool fromInit) {
  if (BaseOffer* offer = FindOffer(type)) offer->TryStartOffer(fromInit);
  // The frame is waited for even when no offer was found, so the step takes the same time either
  // way.
  co_await engine::NextFrame();
}

engine::Task<bool> HandleOffer_TryShow(OfferType type) {
  BaseOffer* offer = FindOffer(type);
  if (offer == nullptr) co_return true;
  const bool shown = co_await offer->CheckAndShowOffer();
  if (shown) co_await BlockInputAfterShow();
  co_return true;
}

bool IsRemoveAdsBundleDueAfterWin() {
  using ZIDeroRor::Data::UserDataManager;
  if (!UserDataManager::HasInstance()) return false;
  const UserDataManager* user = UserDataManager::Instance();
  if (user->IsRemoveAds()) return false;
  const std::vector<std::int32_t>& levels = ShippedConfig<Tutorial::GameConfig>()->LevelShowRemoveAdsBundle;
  // The level must be in the list itself: with levels 5 and 12 listed, a win at 5 qualifies and
  // one at 6 does not.
  return std::find(levels.begin(), levels.end(), user->CurrentLevel()) != levels.end();
}

engine::Task<bool> OnWin_HandleOfferRemoveAdsBundle() {
  // The controller is consulted only when the bundle is due, so other wins log no missing offer.
  // An offer of another class becomes null and takes the plain interstitial path.
  auto* offer = IsRemoveAdsBundleDueAfterWin()
                    ? dynamic_cast<OfferRemoveAdsBundle*>(FindOffer(OfferType::RemoveAdsBundle))
                    : nullptr;
  if (offer == nullptr) {
    co_await WinInterstitial("PopupWin");
    co_return false;
  }
  auto handlers = std::make_shared<BundleHandlers>();
  handlers->offer = offer;
  // Attached before the popup can open, so no take is missed. Dropping the close handler here
  // matters because the popup may hide after the bundle was taken.
  handlers->taken = offer->OnTaken.Add(std::function<void()>([handlers] {
    handlers->DetachTaken();
    handlers->DetachClose();
  }));
  offer->TryStartOffer(false);
  co_await engine::NextFrame();
  // Not awaited, because the task completes only when the popup hides and the close handler has to
  // be attached while it is up. The next frame gives the popup time to appear.
  offer->ShowPopup().Forget();
  co_await engine::NextFrame();
  BaseUIManager* ui = ReadyManager<BaseUIManager>();
  handlers->popup = ui == nullptr ? nullptr : ui->GetExistPopup<PopupRemoveAdsBundle>();
  if (handlers->popup) {
    handlers->close = handlers->popup->OnHide.Add(std::function<void()>([handlers] {
      // Detached first, so one closing starts one interstitial.
      handlers->DetachClose();
      WinInterstitial("popup").Forget();
    }));
  } else {
    engine::Log::Warning(
        "[EventFlow] The remove-ads bundle popup is not up a frame after its show; no interstitial follows it");
  }
  try {
    // This call is awaited, which holds the step here until the popup has hidden.
    co_await offer->ShowPopup();
  } catch (...) {
    // A failed show must leave no handler behind, or a later take or close would still act for
    // this win.
    handlers->DetachTaken();
    handlers->DetachClose();
    throw;
  }
  // Closed either way: a later take of the bundle is no business of this win.
  handlers->DetachTaken();
  handlers->DetachClose();
  co_return false;
}

}  // namespace Velmora::Features::Offers
