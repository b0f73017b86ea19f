#pragma once
// The header bar's template: the object tree the app places once, on its own
// canvas drawn over the UI manager's (sortingOrder 50), holding the bar
// (GameHeaderView) and the header controller on its root. What a player
// reads of it in the text view:
//   GameHeader                   the bar (its canvas takes no touches while
//                                the configuration keeps the bar untouchable)
//   Coins "1000", Stars "12K"    the counters
//   Lives "5", LivesTime "Full"  the lives and their state (a countdown such
//                                as "29m 59s", or the unlimited time left);
//                                empty, so unlisted, without a heart manager
//   AvatarButton, CoinButton, LivesButton, SettingsButton [Settings],
//   CloseShopButton [Close]      the taps
// Only the views the configuration shows are listed. Until the first screen
// switches the bar, the template shows avatar, coins, lives and settings in
// the left group and keeps stars and close-shop in the right one, hidden.
// The returned bar belongs to the scene of `parent` (or the active scene).

#include "engine/core/game_object.hpp"
#include "game/ui/game_header_view.hpp"

namespace Velmora::UI::Header {

GameHeaderView* CreateGameHeader(engine::GameObject* parent = nullptr);

}  // namespace Velmora::UI::Header
