/*
 * Picks an opponent profile at random, weighted by the player's level, using only the draw it is
 * given.
 */
#include "game/features/road_race/road_race_config.hpp"

namespace Velmora::Features::RoadRace {

int SimulationProfileAccess::GetCorrectWeight(const BotSimulationWeightedProfile& profile, int level) {
  for (const BotSimulationWeightedProfileConfig& range : profile.Weights)
    if (level >= range.MinLevel && level <= range.MaxLevel) return range.Weight;
  return 1;
}

int SimulationProfileAccess::GetRandomProfileIndex(int level, const Draw& draw) const {
  if (profiles_.empty()) {
    (void)draw(0, 1);
    return -1;
  }
  int sum = 0;
  for (const BotSimulationWeightedProfile& profile : profiles_) sum += GetCorrectWeight(profile, level);
  // The draw's upper end is exclusive, hence the + 1. Weights 1 and 3 give r from 0 to 4: 0 and 1
  // pick index 0, 2 to 4 pick index 1.
  const int r = draw(0, sum + 1);
  int total = 0;
  for (std::size_t i = 0; i < profiles_.size(); ++i) {
    total += GetCorrectWeight(profiles_[i], level);
    if (total >= r) return static_cast<int>(i);
  }
  return static_cast<int>(profiles_.size()) - 1;
}

}  // namespace Velmora::Features::RoadRace
