#pragma once
// How the app's popups and screens move the header: each pushes its own
// configuration when it shows and asks for the previous one when it hides.
// Without a header bar in the scene these change nothing.

#include "game/ui/game_header_settings.hpp"

namespace Velmora::UI::PopupHeader {

using Header::GameHeaderSettings;

// The level-end popups' configurations: the lives (quit warning, retry), or
// the coins and lives (lose, quit), shown and tappable.
GameHeaderSettings Lives();
GameHeaderSettings CoinsAndLives();
// The coins on the left and the lives on the right, both tappable: the
// popups that sell lives or pay coins over any screen (daily reward, refill).
GameHeaderSettings CoinsLeftLivesRight();
// Home's: avatar, lives, coins, stars and settings, all tappable. None: every
// view hidden, as a full-screen popup shows.
GameHeaderSettings Home();
GameHeaderSettings None();

void Switch(const GameHeaderSettings& settings, bool animated);
void SwitchPrevious(bool animated);
// Drops the top configuration without applying one and hides the bar at once.
void PopAndHide();

}  // namespace Velmora::UI::PopupHeader
