#include "game/app/event_flow_manager.hpp"

#include <stdexcept>

#include "engine/tasks/awaitables.hpp"
#include "kit/data/const.hpp"

namespace Velmora::EventFlow {

using Features::Offers::BaseOffer;
using Features::Offers::OfferController;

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

}  // namespace

engine::Task<void> EventFlowManager::OnInited() {
  const std::string& path = ZIDeroRor::Data::CONST::EVENT_FLOW_CONFIG;
  std::optional<EventFlowConfig> loaded = EventFlowConfig::Load(path);
  co_await engine::Yield();
  if (!loaded) throw std::runtime_error("The event flows cannot be built: no EventFlowConfig at " + path);
  config_ = std::make_shared<const EventFlowConfig>(std::move(*loaded));
  openAppFlow_ = std::make_unique<::OpenAppFlow>(config_, this);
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

}  // namespace Velmora::EventFlow
