#include "game/app/back_home_flow.hpp"

#include <exception>

#include "game/app/event_flow_manager.hpp"
#include "game/features/lucky_spin/lucky_spin.hpp"
#include "game/features/master_pass/event_master_pass.hpp"
#include "game/gameplay/game_manager.hpp"
#include "kit/core/listener_manager.hpp"

using Velmora::EventFlow::ReadyManager;
namespace Features = Velmora::Features;

using Velmora::Features::RunningOrUnlocked;

BackHomeFlow::BackHomeFlow(std::shared_ptr<const EventFlowConfig> config, Velmora::EventFlow::EventFlowManager* manager)
    : EventFlow(FlowMoment::BackHome, std::move(config), manager) {
  BuildActions(Config->BackHomeFlow);
}

bool BackHomeFlow::CheckConfigCondition(EventFlowType type) const {
  if (const auto* feature = EntryOwner(type)) return feature->FlowCondition(Moment, type);
  switch (type) {
    case EventFlowType::LuckySpin:
      return RunningOrUnlocked(FindEvent<Features::LuckySpin::EventLuckySpin>(GameEventType::LuckySpin),
                               ReadyManager<Features::LuckySpin::LuckySpinManager>() != nullptr);
    case EventFlowType::MasterPass: {
      const auto* pass = FindEvent<Features::MasterPass::EventMasterPass>(GameEventType::MasterPass);
      return pass != nullptr && !pass->IsActive() && pass->IsReachUnlockLevel() && pass->CheckCanStart();
    }
    default:
      return false;
  }
}

engine::Task<bool> BackHomeFlow::GetCorrespondingAction(EventFlowInfo info) {
  if (auto* feature = EntryOwner(info.Type)) return feature->FlowStep(Moment, info);
  const bool condition = CheckConfigCondition(info.Type);
  switch (info.Type) {
    case EventFlowType::LuckySpin:
      return ExecuteActionFlagEventT<Features::LuckySpin::EventLuckySpin>(info, GameEventType::LuckySpin, condition);
    case EventFlowType::OfferRemoveAdsBundle:
      return eventFlowManager->ExecuteActionFlagOffer(info, Features::Offers::OfferType::RemoveAdsBundle, false,
                                                      false);
    case EventFlowType::LevelRace:
      return eventFlowManager->ExecuteActionFlagEventLevelRace(info, GameEventType::LevelRace, false);
    case EventFlowType::MasterPass:
      return ExecuteActionFlagEventT<Features::MasterPass::EventMasterPass>(info, GameEventType::MasterPass,
                                                                           condition);
    default:
      return engine::FromResult(true);
  }
}

engine::Task<void> BackHomeFlow::ExecuteFlow() {
  std::exception_ptr failure;
  try {
    for (const EventFlowInfo& info : Config->BackHomeFlow) {
      const auto action = FlowActions->find(info.Type);
      const bool shouldContinue = action == FlowActions->end() || co_await action->second();
      co_await engine::NextFrame();
      if (Velmora::EventFlow::HasEnteredLevel() || !shouldContinue) break;
    }
  } catch (...) {
    failure = std::current_exception();
  }
  // A failed entry still leaves the player a play button that works.
  ListenerManager::Instance().Broadcast(ListenType::ActivePlayBtn, true);
  if (failure) std::rethrow_exception(failure);
  co_await engine::NextFrame();
}
