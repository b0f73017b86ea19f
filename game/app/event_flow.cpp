#include "game/app/event_flow.hpp"

#include <functional>

#include "game/app/feature_list.hpp"
#include "game/features/leagues/scroll_screen_leader_board.hpp"
#include "game/gameplay/game_manager.hpp"

namespace Velmora::EventFlow {

engine::Task<void> WaitUntilLeaderBoardLeft(const std::string& flowName) {
  using Features::Leagues::ScrollScreenLeaderBoard;
  using ZIDeroRor::UI::BaseUIManager;
  BaseUIManager* ui = ReadyManager<BaseUIManager>();
  engine::Handle<ScrollScreenLeaderBoard> screen(ui == nullptr ? nullptr
                                                               : ui->GetExistScrollScreen<ScrollScreenLeaderBoard>());
  if (!screen) {
    engine::Log::Error("[" + flowName + "] The leaderboard screen is not loaded");
    co_return;
  }
  // The screen shows once the strip has slid to it (unless another swipe took
  // over); from then on the flow waits until the player has moved away.
  struct Watch {
    engine::Handle<ScrollScreenLeaderBoard> screen;
    engine::Handle<BaseUIManager> manager;
    bool shown = false;
  };
  // Named rather than a temporary of the co_await: g++ destroys such a
  // temporary's captures twice.
  std::function<bool()> playerLeft = [watch = Watch{screen, engine::Handle<BaseUIManager>(ui)}]() mutable {
    if (!watch.screen || !watch.manager) return true;
    watch.shown = watch.shown || !watch.screen->IsHide() || watch.manager->CurScrollScreen() != watch.screen.get();
    return watch.shown && watch.screen->IsHide();
  };
  co_await engine::WaitUntil(std::move(playerLeft));
}

bool HasEnteredLevel() {
  using Gameplay::GameManager;
  return GameManager::HasInstance() && GameManager::Instance()->IsEnterGame();
}

}  // namespace Velmora::EventFlow

Velmora::Features::Feature* EventFlow::EntryOwner(EventFlowType type) const {
  return Velmora::App::FlowEntryOwner(Moment, type);
}
