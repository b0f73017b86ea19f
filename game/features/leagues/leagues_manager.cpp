#include "game/features/leagues/leagues_manager.hpp"

#include "engine/tasks/awaitables.hpp"
#include "game/features/leagues/popup_leagues_unlock.hpp"
#include "game/features/leagues/scroll_screen_leader_board.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/menu_bar.hpp"

namespace Velmora::Features::Leagues {
namespace {

constexpr double kWeekDays = 7;

LeaguesManager* Leagues() { return LeaguesManager::HasInstance() ? LeaguesManager::Instance() : nullptr; }

engine::Task<void> OpenLeaderBoard(engine::Handle<LeaguesManager> leagues) {
  if (leagues && !leagues->IsActive()) co_await leagues->StartLeague();
  if (!leagues || !leagues->IsActive()) co_return;
  if (auto* ui = ZIDeroRor::UI::BaseUIManager::Existing()) ui->ShowScrollScreen<ScrollScreenLeaderBoard>({}, true);
}

}  // namespace

bool LeaguesManager::IsUnlock() const {
  using ZIDeroRor::Data::UserDataManager;
  return ConfigActive && UserDataManager::HasInstance() && UserDataManager::Instance()->CurrentLevel() >= LevelUnlock;
}

engine::Task<void> LeaguesManager::StartLeague() {
  if (IsUnlock()) {
    if (!rankEndTime) rankEndTime = engine::DeviceClock::Current()->UtcNow().AddDays(kWeekDays);
    isActive = true;
  }
  co_await engine::Yield();
}

void LeaguesManager::ShowScrollScreenLeaderBoard() { OpenLeaderBoard(engine::Handle<LeaguesManager>(this)).Forget(); }

void LeaguesManager::ConnectMenuBar() {
  using ZIDeroRor::UI::MenuBar;
  MenuBar::features.leaguesConfigActive = [] { return Leagues() != nullptr && Leagues()->ConfigActive; };
  MenuBar::features.leaguesUnlocked = [] { return Leagues() != nullptr && Leagues()->IsUnlock(); };
  MenuBar::features.leaguesUnlockLevel = [] { return Leagues() != nullptr ? Leagues()->LevelUnlock : 0; };
  MenuBar::features.showLeaderBoard = [] {
    if (LeaguesManager* leagues = Leagues()) leagues->ShowScrollScreenLeaderBoard();
  };
  MenuBar::features.showLeaguesUnlockPopup = [] {
    if (auto* ui = ZIDeroRor::UI::BaseUIManager::Existing()) ui->ShowPopup<PopupLeaguesUnlock>().Forget();
  };
}

}  // namespace Velmora::Features::Leagues
