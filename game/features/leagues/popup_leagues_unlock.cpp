/*
 * Shows the level at which the leagues open and swaps the page header for as long as the popup is
 * up. Init builds the header settings that Show switches to, so it has to run before the first
 * Show; Hide then brings the previous header back, which pairs each Show with one Hide.
 */
#include "game/features/leagues/popup_leagues_unlock.hpp"

#include <string>

#include "game/features/leagues/leagues_manager.hpp"
#include "game/ui/game_header_builder.hpp"
#include "game/ui/game_header_view.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Features::Leagues {

using UI::Header::GameHeaderView;

void PopupLeaguesUnlock::Init() {
  BasePopup::Init();
  headerSettings = UI::Header::GameHeaderBuilder::Instance().Build();
}

void PopupLeaguesUnlock::Show(std::any data) {
  if (GameHeaderView::HasInstance()) GameHeaderView::Instance()->SwitchHeaderWithAnimation(headerSettings);
  BasePopup::Show(std::move(data));
  // Without a manager the text reads "Unlock at Level 0".
  const int level = LeaguesManager::HasInstance() ? LeaguesManager::Instance()->LevelUnlock : 0;
  if (levelUnlockText != nullptr) levelUnlockText->text = "Unlock at Level " + std::to_string(level);
}

void PopupLeaguesUnlock::Hide() {
  if (GameHeaderView::HasInstance()) GameHeaderView::Instance()->SwitchPreviousHeaderWithAnimation();
  BasePopup::Hide();
}

void PopupLeaguesUnlock::OnClickCloseButton() {
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  Hide();
}

}  // namespace Velmora::Features::Leagues
