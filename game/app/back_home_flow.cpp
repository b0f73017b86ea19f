#include "game/app/back_home_flow.hpp"

#include <exception>

#include "game/app/event_flow_manager.hpp"
#include "game/features/daily_reward/daily_reward.hpp"
#include "game/features/lucky_spin/lucky_spin.hpp"
#include "game/features/master_pass/event_master_pass.hpp"
#include "game/features/piggy_bank/event_piggy_bank.hpp"
#include "game/features/piggy_bank/piggy_bank_manager.hpp"
#include "game/features/road_race/road_race_manager.hpp"
#include "game/gameplay/game_manager.hpp"
#include "kit/core/listener_manager.hpp"

using Velmora::EventFlow::ReadyManager;
namespace Features = Velmora::Features;

namespace {

// An event that runs is offered when the feature says so; one that does not
// run yet, once it is unlocked (its start step then starts it).
template <class Event>
bool RunningOrUnlocked(const Event* event, bool whenRunning) {
  if (event == nullptr) return false;
  if (event->IsVisibleActive()) return whenRunning;
  return !event->IsActive() && event->IsReachUnlockLevel();
}

}  // namespace

BackHomeFlow::BackHomeFlow(std::shared_ptr<const EventFlowConfig> config, Velmora::EventFlow::EventFlowManager* manager)
    : EventFlow(std::move(config), manager) {
  BuildActions(Config->BackHomeFlow);
}

bool BackHomeFlow::CheckConfigCondition(EventFlowType type) const {
  switch (type) {
    case EventFlowType::DailyReward: {
      const auto* daily = ReadyManager<Features::DailyReward::DailyRewardManager>();
      return daily != nullptr && daily->IsUnlock() && daily->FirstTimeActiveEvent();
    }
    case EventFlowType::PiggyBank: {
      const auto* bank = ReadyManager<Features::PiggyBank::PiggyBankManager>();
      return RunningOrUnlocked(FindEvent<Features::PiggyBank::EventPiggyBank>(GameEventType::PiggyBank),
                               bank != nullptr && bank->IsReachMaxCoin() && bank->ShouldShowFirstTimeOnFullCoin());
    }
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
  const bool condition = CheckConfigCondition(info.Type);
  switch (info.Type) {
    case EventFlowType::DailyReward:
      return ExecuteActionFlagEventT<Features::DailyReward::EventDailyReward>(info, GameEventType::DailyReward,
                                                                             condition);
    case EventFlowType::PiggyBank:
      return ExecuteActionFlagEventT<Features::PiggyBank::EventPiggyBank>(info, GameEventType::PiggyBank, condition);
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
    case EventFlowType::RoadRace:
      return ExecuteActionFlagEventT<Features::RoadRace::RoadRaceTimeBasedEvent>(info, GameEventType::RoadRace, false);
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
