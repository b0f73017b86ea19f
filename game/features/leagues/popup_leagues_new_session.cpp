/*
 * Both buttons end in one handler that hides the popup before asking the manager for a new
 * session; without a manager it just hides.
 */
#include "game/features/leagues/popup_leagues_new_session.hpp"

#include "game/features/leagues/leagues_manager.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Features::Leagues {

void PopupLeaguesNewSession::HideAndStart() {
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  Hide();
  if (LeaguesManager::HasInstance()) LeaguesManager::Instance()->StartNewEventSession();
}

}  // namespace Velmora::Features::Leagues
