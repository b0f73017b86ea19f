#pragma once
// What the popups that abandon a level do once the player has chosen: the
// replay (a life, the level again, the retry quest) and the way home (the
// level left, then the flows that follow).

#include "engine/tasks/task.hpp"

namespace Velmora::App::LevelExitSteps {

void Replay();
engine::Task<void> GoHome();

}  // namespace Velmora::App::LevelExitSteps
