#include "game/app/after_win_flow.hpp"

#include <algorithm>
#include <type_traits>

#include "game/app/back_home_flow.hpp"
#include "game/app/event_flow_manager.hpp"
#include "game/app/feature_list.hpp"
#include "game/features/leagues/leagues_manager.hpp"
#include "game/features/lucky_spin/lucky_spin.hpp"
#include "game/features/lucky_spin/popup_lucky_spin.hpp"
#include "game/features/master_pass/event_master_pass.hpp"
#include "game/features/master_pass/screen_master_pass.hpp"
#include "kit/data/user_data_manager.hpp"

using Velmora::EventFlow::ReadyManager;
using Velmora::Tutorials::TutorialSystem;
using Velmora::Tutorials::TutorialType;
using ZIDeroRor::Data::UserDataManager;
using ZIDeroRor::UI::BaseUIManager;
namespace Features = Velmora::Features;

namespace {

// Completes when the feature tutorial has ended; at once without the system.
engine::Task<void> RunFeatureTutorial(TutorialType type) {
  TutorialSystem* tutorials = ReadyManager<TutorialSystem>();
  if (tutorials == nullptr) return engine::CompletedTask();
  return tutorials->StartTutorialForAsync(type);
}

// Completes once the element is hidden or gone.
template <class Element>
engine::Task<void> WaitUntilHidden(Element* element) {
  engine::Handle<Element> held(element);
  return engine::WaitUntil([held] { return !held || held->IsHide(); });
}

}  // namespace

OnWinFlow::OnWinFlow(std::shared_ptr<const EventFlowConfig> config, Velmora::EventFlow::EventFlowManager* manager)
    : EventFlow(FlowMoment::OnWin, std::move(config), manager) {
  BuildActions(Config->OnWinFlow);
}

bool OnWinFlow::CheckConfigCondition(EventFlowType type) const {
  if (const auto* feature = EntryOwner(type)) return feature->FlowCondition(Moment, type);
  switch (type) {
    case EventFlowType::LuckySpin: {
      const auto* wheel = ReadyManager<Features::LuckySpin::LuckySpinManager>();
      return wheel != nullptr && wheel->IsReachedExactNextUnlockLevel() && !wheel->ShouldShowFirstTimeOnProgressFull();
    }
    case EventFlowType::OfferRemoveAdsBundle: {
      if (!UserDataManager::HasInstance()) return false;
      const UserDataManager* user = UserDataManager::Instance();
      if (user->IsRemoveAds()) return false;
      const std::vector<std::int32_t>& levels = eventFlowManager->GameConfig().LevelShowRemoveAdsBundle;
      return std::find(levels.begin(), levels.end(), user->CurrentLevel()) != levels.end();
    }
    case EventFlowType::MasterPass: {
      const auto* pass = FindEvent<Features::MasterPass::EventMasterPass>(GameEventType::MasterPass);
      return pass != nullptr && pass->IsReachedExactUnlockLevel() && pass->CheckCanStart();
    }
    case EventFlowType::League: {
      const auto* leagues = ReadyManager<Features::Leagues::LeaguesManager>();
      return leagues != nullptr &&
             (leagues->IsReachedExactNextUnlockLevel() || (leagues->IsActive() && leagues->IsRankEnded()));
    }
    default:
      return false;
  }
}

engine::Task<bool> OnWinFlow::GetCorrespondingAction(EventFlowInfo info) {
  if (auto* feature = EntryOwner(info.Type)) return feature->FlowStep(Moment, info);
  switch (info.Type) {
    case EventFlowType::LuckySpin:
      return HandleEvent_LuckySpinWithTutorial(info);
    case EventFlowType::OfferRemoveAdsBundle:
      return eventFlowManager->OnWin_HandleOfferRemoveAdsBundle();
    case EventFlowType::LevelRace:
      return eventFlowManager->ExecuteActionFlagEventLevelRace(info, GameEventType::LevelRace, false);
    case EventFlowType::MasterPass:
      return HandleEvent_MasterPassWithTutorial(info);
    case EventFlowType::League:
      return HandleEvent_LeaguesWithTutorial(info);
    default:
      return engine::FromResult(true);
  }
}

engine::Task<void> OnWinFlow::ExecuteFlow() {
  for (Velmora::Features::Feature* feature : Velmora::App::FeatureList()) co_await feature->BeforeOnWinFlow();
  for (const EventFlowInfo& info : Config->OnWinFlow) {
    const auto action = FlowActions->find(info.Type);
    if (action != FlowActions->end()) co_await action->second();
  }
  co_await engine::NextFrame();
}

template <class Event, class Element>
engine::Task<bool> OnWinFlow::HandleEventWithTutorial(EventFlowInfo info, EventFlowType flowType,
                                                      GameEventType eventType, TutorialType tutorial,
                                                      const char* missingError) {
  if (HasFlag(info.State, FlowActionState::Start)) co_await HandleEvent_TryStart<Event>(eventType);
  if (HasFlag(info.State, FlowActionState::Show)) co_await HandleEvent_TryShow<Event>(eventType);
  if (HasFlag(info.State, FlowActionState::ShowWithCondition) && CheckConfigCondition(flowType)) {
    co_await RunFeatureTutorial(tutorial);
    co_await engine::NextFrame();
    Element* element = nullptr;
    if (BaseUIManager* ui = ReadyManager<BaseUIManager>()) {
      if constexpr (std::is_base_of_v<ZIDeroRor::UI::BasePopup, Element>)
        element = ui->GetExistPopup<Element>();
      else
        element = ui->GetExistScreen<Element>();
    }
    if (element == nullptr)
      engine::Log::Error(missingError);
    else
      co_await WaitUntilHidden(element);
  }
  co_return true;
}

engine::Task<bool> OnWinFlow::HandleEvent_LuckySpinWithTutorial(EventFlowInfo info) {
  return HandleEventWithTutorial<Features::LuckySpin::EventLuckySpin, Features::LuckySpin::PopupLuckySpin>(
      info, EventFlowType::LuckySpin, GameEventType::LuckySpin, TutorialType::LuckySpin, "screen luckyspin is null");
}

engine::Task<bool> OnWinFlow::HandleEvent_MasterPassWithTutorial(EventFlowInfo info) {
  return HandleEventWithTutorial<Features::MasterPass::EventMasterPass, Features::MasterPass::ScreenMasterPass>(
      info, EventFlowType::MasterPass, GameEventType::MasterPass, TutorialType::MasterPass,
      "screen master pass is null");
}

engine::Task<bool> OnWinFlow::HandleEvent_LeaguesWithTutorial(EventFlowInfo) {
  if (!CheckConfigCondition(EventFlowType::League)) co_return false;
  if (ReadyManager<Features::Leagues::LeaguesManager>()->IsReachedExactNextUnlockLevel()) {
    co_await RunFeatureTutorial(TutorialType::Leagues);
  } else {
    // The condition held without the unlock level: the week has ended.
    co_await engine::Delay(100);
    if (BaseUIManager* ui = ReadyManager<BaseUIManager>()) ui->SelectLeaderBoardScrollScreen();
  }
  co_await engine::NextFrame();
  co_await Velmora::EventFlow::WaitUntilLeaderBoardLeft("OnWinFlow");
  co_return true;
}

namespace Velmora::EventFlow {

engine::Task<void> AfterWinThenBackHome() {
  EventFlowManager* flows = ReadyManager<EventFlowManager>();
  if (flows == nullptr) co_return;
  co_await flows->OnWinFlow()->ExecuteFlow();
  if (UserDataManager::HasInstance() && UserDataManager::Instance()->CurrentLevel() > 3)
    flows->BackHomeFlow()->ExecuteFlow().Forget();
}

}  // namespace Velmora::EventFlow
