#pragma once
// What a program adds to the app of `velmora run`: the QA program's main
// sets the hook that places the cheat console before the front end starts; a
// player's program sets none.

#include <functional>

namespace Velmora::Cli {

// `place` runs in each session right after the app's first scene is created.
void SetFirstSceneHook(std::function<void()> place);
// Runs the hook, if one is set.
void RunFirstSceneHook();

}  // namespace Velmora::Cli
