#pragma once
// The app's popups and screens that the level run shows, and the templates
// the UI manager makes them from: object trees with the named children and
// buttons a player sees. Each popup and screen has its own header; the ones
// below are the classes in their final place with what the level run relies
// on so far.

#include "game/app/popup_lose.hpp"
#include "game/app/popup_quit_level.hpp"
#include "game/app/popup_quit_level_warning.hpp"
#include "game/app/popup_retry_level.hpp"
#include "game/app/popup_settings.hpp"
#include "game/app/popup_win.hpp"
#include "game/app/screen_in_game.hpp"
#include "game/app/scroll_screen_home.hpp"
#include "kit/ui/base_popup.hpp"
#include "kit/ui/base_screen.hpp"

namespace Velmora::App {

// Registers the template of each popup and screen of the app and of the
// toast; a show of a class without one fails.
void RegisterTemplates();

}  // namespace Velmora::App
