#include "game/app/open_app_flow.hpp"

#include "game/app/event_flow_manager.hpp"
#include "game/features/leagues/leagues_manager.hpp"
#include "game/features/lucky_spin/lucky_spin.hpp"
#include "game/features/master_pass/event_master_pass.hpp"
#include "game/features/master_pass/master_pass_manager.hpp"

using Velmora::EventFlow::ReadyManager;
using Velmora::Features::Events::EventController;
namespace Leagues = Velmora::Features::Leagues;
namespace LuckySpin = Velmora::Features::LuckySpin;
namespace MasterPass = Velmora::Features::MasterPass;
using ZIDeroRor::UI::BaseUIManager;

namespace {

// The event's manager has started and the controller holds the event,
// visible and active.
template <class Manager, class Event>
bool IsVisibleActive(Velmora::Features::Events::GameEventType type) {
  if (ReadyManager<Manager>() == nullptr) return false;
  EventController* controller = ReadyManager<EventController>();
  if (controller == nullptr) return false;
  const Event* event = controller->GetEvent<Event>(type);
  return event != nullptr && event->IsVisibleActive();
}

}  // namespace

OpenAppFlow::OpenAppFlow(std::shared_ptr<const EventFlowConfig> config, Velmora::EventFlow::EventFlowManager* manager)
    : EventFlow(FlowMoment::OpenApp, std::move(config), manager) {
  BuildActions(Config->OpenAppFlow);
}

bool OpenAppFlow::CheckConfigCondition(EventFlowType type) const {
  if (const auto* feature = EntryOwner(type)) return feature->FlowCondition(Moment, type);
  switch (type) {
    case EventFlowType::LuckySpin:
      return IsVisibleActive<LuckySpin::LuckySpinManager, LuckySpin::EventLuckySpin>(GameEventType::LuckySpin);
    case EventFlowType::MasterPass: {
      const MasterPass::MasterPassManager* pass = ReadyManager<MasterPass::MasterPassManager>();
      return pass != nullptr && pass->GetEventState() == MasterPass::Status::Ended &&
             pass->userData.ShouldShowFinalRewards;
    }
    case EventFlowType::League: {
      const Leagues::LeaguesManager* leagues = ReadyManager<Leagues::LeaguesManager>();
      return leagues != nullptr && leagues->IsActive() && leagues->IsRankEnded();
    }
    default:
      return false;
  }
}

engine::Task<bool> OpenAppFlow::GetCorrespondingAction(EventFlowInfo info) {
  if (auto* feature = EntryOwner(info.Type)) return feature->FlowStep(Moment, info);
  const bool condition = CheckConfigCondition(info.Type);
  switch (info.Type) {
    case EventFlowType::LuckySpin:
      return ExecuteActionFlagEventT<LuckySpin::EventLuckySpin>(info, GameEventType::LuckySpin, condition);
    case EventFlowType::OfferRemoveAdsBundle:
      return eventFlowManager->ExecuteActionFlagOffer(info, Velmora::Features::Offers::OfferType::RemoveAdsBundle,
                                                      true, condition);
    case EventFlowType::MasterPass:
      return eventFlowManager->OpenApp_ExecuteActionFlagEventMasterPass(info, GameEventType::MasterPass, condition);
    case EventFlowType::League:
      return Handle_Leagues(info);
    default:
      return engine::FromResult(true);
  }
}

engine::Task<void> OpenAppFlow::ExecuteFlow() {
  if (!FlowActions) co_return;
  for (const EventFlowInfo& info : Config->OpenAppFlow) {
    const auto action = FlowActions->find(info.Type);
    if (action != FlowActions->end()) co_await action->second();
  }
  co_await engine::NextFrame();
  FlowActions.reset();
}

engine::Task<bool> OpenAppFlow::Handle_Leagues(EventFlowInfo) {
  if (!CheckConfigCondition(EventFlowType::League)) co_return false;
  co_await engine::Delay(100);
  BaseUIManager* ui = ReadyManager<BaseUIManager>();
  if (ui == nullptr) co_return true;
  ui->SelectLeaderBoardScrollScreen();
  co_await engine::NextFrame();
  co_await Velmora::EventFlow::WaitUntilLeaderBoardLeft("OpenAppFlow");
  co_return true;
}
