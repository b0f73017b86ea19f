/*
 * Builds its actions from the after-win list at construction and walks that same list on each run,
 * so an entry is looked up by its type alone and a type listed twice runs its action twice.
 */
#include "game/app/after_win_flow.hpp"

#include "game/app/back_home_flow.hpp"
#include "game/app/event_flow_manager.hpp"
#include "game/app/feature_list.hpp"
#include "kit/data/user_data_manager.hpp"

using Velmora::EventFlow::ReadyManager;
using ZIDeroRor::Data::UserDataManager;

OnWinFlow::OnWinFlow(std::shared_ptr<const EventFlowConfig> config, Velmora::EventFlow::EventFlowManager* manager)
    : EventFlow(FlowMoment::OnWin, std::move(config), manager) {
  BuildActions(Config->OnWinFlow);
}

engine::Task<void> OnWinFlow::ExecuteFlow() {
  for (Velmora::Features::Feature* feature : Velmora::App::FeatureList())
    if (Velmora::App::IsFeatureOn(*feature)) co_await feature->BeforeOnWinFlow();
  for (const EventFlowInfo& info : Config->OnWinFlow) {
    const auto action = FlowActions->find(info.Type);
    // An entry whose type has no action is skipped without stopping the walk.
    if (action != FlowActions->end()) co_await action->second();
  }
  co_await engine::NextFrame();
}

namespace Velmora::EventFlow {

engine::Task<void> AfterWinThenBackHome() {
  EventFlowManager* flows = ReadyManager<EventFlowManager>();
  if (flows == nullptr) co_return;
  co_await flows->OnWinFlow()->ExecuteFlow();
  // The limit is exclusive: a current level of 3 ends here, 4 goes on.
  if (UserDataManager::HasInstance() && UserDataManager::Instance()->CurrentLevel() > 3)
    flows->BackHomeFlow()->ExecuteFlow().Forget();
}

}  // namespace Velmora::EventFlow
