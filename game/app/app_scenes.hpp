#pragma once
// The app's two scenes as the device loads them. The first scene holds what
// start-up reaches before "GamePlay" has loaded: the frame ticks, the save
// manager, the two remote-configuration managers, the cloud data manager
// (its level config is a remote target and the level source's), the loading
// screen and Boot. "GamePlay" (loaded additively by Boot) holds the gameplay scene
// (CreateGameplayScene) with the UI manager's menu bar and every other
// manager start-up awaits. The scenes own their objects; the gameplay scene
// as built stays readable for front ends until the next build.

#include "game/app/boot.hpp"
#include "game/gameplay/gameplay_scene.hpp"

namespace Velmora::App {

// Registers the builder of "GamePlay" (again: replaces it).
void RegisterGamePlayScene();
// Builds the first scene's objects in the active scene; Boot starts with the
// next frame.
Boot* CreateFirstScene();
// The gameplay part of the last "GamePlay" built; null before.
const Gameplay::GameplayScene* LoadedGameplayScene();

}  // namespace Velmora::App
