#pragma once
// The daily popup's template (its tabs, the seven day cells over the
// progress bar, the quest rows) and the home icon under a home panel.

#include "engine/core/game_object.hpp"

namespace Velmora::Features::DailyReward {

void RegisterDailyRewardTemplates();
void AddDailyRewardIcon(engine::GameObject* panel);

}  // namespace Velmora::Features::DailyReward
