#pragma once
// The daily features as the app reaches them: the live event that spawns the
// login reward's and the quests' managers, the daily popup's template, the
// home icon, the remote values of both configurations and their entries in
// the event flows.

#include "game/features/feature.hpp"

namespace Velmora::Features::DailyReward {

Feature& DailyRewardFeature();

}  // namespace Velmora::Features::DailyReward
