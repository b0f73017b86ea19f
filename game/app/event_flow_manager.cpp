#include "game/app/event_flow_manager.hpp"

#include <stdexcept>

#include "engine/tasks/awaitables.hpp"
#include "game/app/interstitial_step.hpp"
#include "game/features/offers/offer_remove_ads_bundle.hpp"
#include "kit/data/const.hpp"

namespace Velmora::EventFlow {

using Features::Offers::BaseOffer;
using Features::Offers::OfferController;
using Features::Offers::OfferRemoveAdsBundle;
using Features::Offers::PopupRemoveAdsBundle;
using ZIDeroRor::UI::BaseUIManager;

namespace {

// The offer of that type; none when the controller has not started or does
// not hold it (both logged).
BaseOffer* FindOffer(Features::Offers::OfferType type) {
  OfferController* controller = ReadyManager<OfferController>();
  if (controller == nullptr) {
    engine::Log::Warning("[EventFlow] OfferController has not started; skipping " + ToString(type));
    return nullptr;
  }
  return controller->GetOffer(type);
}

engine::Task<void> WinInterstitial(std::string screenName) {
  return App::InterstitialStep(ZIDeroRor::InterstitialAdFlow::Win, std::move(screenName),
                               ZIDeroRor::AdsReason::level_win);
}

// The bundle popup's two handlers: taking the bundle drops the close
// handler, so a taken bundle brings no interstitial; closing the popup
// without taking it starts the interstitial.
struct BundleHandlers {
  using HandlerId = MulticastEvent<>::HandlerId;
  OfferRemoveAdsBundle* offer = nullptr;
  engine::Handle<PopupRemoveAdsBundle> popup;
  std::optional<HandlerId> taken;
  std::optional<HandlerId> close;

  void DetachTaken() {
    if (taken) offer->OnTaken.Remove(*taken);
    taken.reset();
  }
  void DetachClose() {
    if (close && popup) popup->OnHide.Remove(*close);
    close.reset();
  }
};

}  // namespace

engine::Task<void> EventFlowManager::OnInited() {
  const std::string& path = ZIDeroRor::Data::CONST::EVENT_FLOW_CONFIG;
  std::optional<EventFlowConfig> loaded = EventFlowConfig::Load(path);
  co_await engine::Yield();
  if (!loaded) throw std::runtime_error("The event flows cannot be built: no EventFlowConfig at " + path);
  config_ = std::make_shared<const EventFlowConfig>(std::move(*loaded));
  openAppFlow_ = std::make_unique<::OpenAppFlow>(config_, this);
  onQuitFlow_ = std::make_unique<::OnQuitFlow>(config_, this);
  backHomeFlow_ = std::make_unique<::BackHomeFlow>(config_, this);
  onWinFlow_ = std::make_unique<::OnWinFlow>(config_, this);
}

engine::Task<bool> EventFlowManager::ExecuteActionFlagOffer(EventFlowInfo info, OfferType type, bool fromInit,
                                                            bool passedSpecificCondition) {
  bool result = true;
  if (HasFlag(info.State, FlowActionState::Start)) co_await HandleOffer_TryStart(type, fromInit);
  if (HasFlag(info.State, FlowActionState::Show)) result = co_await HandleOffer_TryShow(type);
  if (HasFlag(info.State, FlowActionState::ShowWithCondition) && passedSpecificCondition)
    result = co_await HandleOffer_TryShow(type);
  co_return result;
}

engine::Task<void> EventFlowManager::HandleOffer_TryStart(OfferType type, bool fromInit) {
  if (BaseOffer* offer = FindOffer(type)) offer->TryStartOffer(fromInit);
  co_await engine::NextFrame();
}

engine::Task<bool> EventFlowManager::HandleOffer_TryShow(OfferType type) {
  BaseOffer* offer = FindOffer(type);
  if (offer == nullptr) co_return true;
  if (co_await offer->CheckAndShowOffer()) co_await BlockInputAfterShow();
  co_return true;
}

engine::Task<bool> EventFlowManager::ExecuteActionFlagEventLevelRace(EventFlowInfo, GameEventType, bool) {
  co_await engine::NextFrame();
  co_return true;
}

engine::Task<bool> EventFlowManager::OpenApp_ExecuteActionFlagEventMasterPass(EventFlowInfo info, GameEventType,
                                                                             bool passedSpecificCondition) {
  if (HasFlag(info.State, FlowActionState::ShowWithCondition) && passedSpecificCondition)
    co_return co_await HandleEvent_TryShowFinalRewards();
  co_return true;
}

engine::Task<bool> EventFlowManager::HandleEvent_TryShowFinalRewards() {
  co_await engine::NextFrame();
  co_return true;
}

engine::Task<bool> EventFlowManager::OnWin_HandleOfferRemoveAdsBundle() {
  auto* offer = onWinFlow_ != nullptr && onWinFlow_->CheckConfigCondition(EventFlowType::OfferRemoveAdsBundle)
                    ? dynamic_cast<OfferRemoveAdsBundle*>(FindOffer(OfferType::RemoveAdsBundle))
                    : nullptr;
  if (offer == nullptr) {
    co_await WinInterstitial("PopupWin");
    co_return false;
  }
  auto handlers = std::make_shared<BundleHandlers>();
  handlers->offer = offer;
  handlers->taken = offer->OnTaken.Add(std::function<void()>([handlers] {
    handlers->DetachTaken();
    handlers->DetachClose();
  }));
  offer->TryStartOffer(false);
  co_await engine::NextFrame();
  offer->ShowPopup().Forget();
  co_await engine::NextFrame();
  BaseUIManager* ui = ReadyManager<BaseUIManager>();
  handlers->popup = ui == nullptr ? nullptr : ui->GetExistPopup<PopupRemoveAdsBundle>();
  if (handlers->popup) {
    handlers->close = handlers->popup->OnHide.Add(std::function<void()>([handlers] {
      handlers->DetachClose();
      WinInterstitial("popup").Forget();
    }));
  } else {
    engine::Log::Warning(
        "[EventFlow] The remove-ads bundle popup is not up a frame after its show; no interstitial follows it");
  }
  try {
    co_await offer->ShowPopup();
  } catch (...) {
    handlers->DetachTaken();
    handlers->DetachClose();
    throw;
  }
  // Closed either way: a later take of the bundle is no business of this win.
  handlers->DetachTaken();
  handlers->DetachClose();
  co_return false;
}

}  // namespace Velmora::EventFlow
