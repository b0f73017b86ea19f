/*
 * Looks up and records the level played for a looped level number; both methods go by the first
 * matching entry, and recording ends in Save() whether it updated or appended.
 */
#include "game/level/level_config.hpp"

namespace Velmora::Gameplay {

int UserLoopLevel::GetLevelPickup(int level) const {
  for (const LoopLevelData& entry : LoopLevels)
    if (entry.Level == level) return entry.LevelPickup;
  return -1;
}

void UserLoopLevel::SaveLevelPickup(int level, int levelPickup) {
  bool found = false;
  for (LoopLevelData& entry : LoopLevels) {
    if (entry.Level != level) continue;
    entry.LevelPickup = levelPickup;
    found = true;
    break;
  }
  if (!found) LoopLevels.push_back({level, levelPickup});
  Save();
}

}  // namespace Velmora::Gameplay
