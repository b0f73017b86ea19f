#include "game/features/leagues/popup_leagues_unlock.hpp"

#include <string>

#include "game/features/leagues/leagues_manager.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Features::Leagues {

void PopupLeaguesUnlock::Show(std::any data) {
  BasePopup::Show(std::move(data));
  const int level = LeaguesManager::HasInstance() ? LeaguesManager::Instance()->LevelUnlock : 0;
  if (levelUnlockText != nullptr) levelUnlockText->text = "Unlock at Level " + std::to_string(level);
}

void PopupLeaguesUnlock::OnClickCloseButton() {
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  Hide();
}

}  // namespace Velmora::Features::Leagues
