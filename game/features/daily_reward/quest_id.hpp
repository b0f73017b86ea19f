#pragma once
// A new quest's id: a random (version 4) UUID in its text form, from the
// engine's random generator.

#include <string>

namespace Velmora::Features::DailyReward {

std::string NewQuestId();

}  // namespace Velmora::Features::DailyReward
