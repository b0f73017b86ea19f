#include "game/features/leagues/league_lose_progress_view_model.hpp"

#include "game/features/leagues/leagues_manager.hpp"

namespace Velmora::Features::Leagues {

bool LeagueLoseProgressViewModel::HasWinStreak() {
  return LeaguesManager::HasInstance() && LeaguesManager::Instance()->IsActive() &&
         LeaguesManager::Instance()->CurrentWinStreak() > 0;
}

void LeagueLoseProgressViewModel::GiveUpProgress() {
  if (LeaguesManager::HasInstance()) LeaguesManager::Instance()->ResetWinStreak();
}

}  // namespace Velmora::Features::Leagues
