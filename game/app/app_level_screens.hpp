#pragma once
// The app's screens for the level run: the in-game screen, the home and shop
// scroll screens and the lose and win popups, shown through the UI manager
// of the scene that plays.

namespace Velmora::App {

// Installs them for every level run from now on.
void InstallLevelScreens();

}  // namespace Velmora::App
