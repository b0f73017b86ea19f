#pragma once
// A season pass configuration for tests: one season window open around now
// (it began on the first of the month and runs for two months), the given
// unlock level, and the code's ranks.

#include <memory>

#include "game/features/master_pass/master_pass_config.hpp"

namespace Velmora::Features::MasterPass {

inline std::shared_ptr<MasterPassConfig> ConfigWithOpenSeason(int unlockLevel) {
  auto config = std::make_shared<MasterPassConfig>();
  config->LevelUnlock = unlockLevel;
  config->HasActiveDuration = true;
  Events::EventSchedule season;
  season.Days = 1;
  season.DurationInMinutes = 2 * 31 * 24 * 60;
  config->EventTimes = {season};
  return config;
}

}  // namespace Velmora::Features::MasterPass
