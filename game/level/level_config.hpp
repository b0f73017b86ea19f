#pragma once
// The loop settings of the level source and the saved loop picks.

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json.hpp"
#include "engine/json/ranges.hpp"
#include "kit/data/qd_config_asset.hpp"
#include "kit/data/qd_data_asset.hpp"

namespace Velmora::Gameplay {

// The remote configuration overwrites the fields that "level_config" names.
class LevelConfig : public ZIDeroRor::QDUtilities::QDConfigAssetOf<LevelConfig> {
 public:
  static constexpr std::string_view kResourcePath = "Config/LevelConfig";

  bool loopLevel = false;
  int levelRequiredToActivateLoopLogic = 60;  // the last level must be at least this
  int minThreshold = 80;                      // a pick is at least maxLevel - minThreshold
  int maxThreshold = 20;                      // a pick is at most maxLevel - maxThreshold

  // Compact, the four fields by name.
  std::string ToJson() const override { return engine::json::library::ToJson(*this); }
};
VELMORA_FIELDS(LevelConfig, loopLevel, levelRequiredToActivateLoopLogic, minThreshold, maxThreshold)
// Level numbers and distances within the player's levels, so the last level
// minus a threshold never wraps.
VELMORA_RANGES(LevelConfig, (levelRequiredToActivateLoopLogic, 0, 1000000), (minThreshold, 0, 1000000),
               (maxThreshold, 0, 1000000))

struct LoopLevelData {
  int Level = 0;        // the requested number beyond the last level
  int LevelPickup = 0;  // the level played for it
};
VELMORA_FIELDS(LoopLevelData, Level, LevelPickup)
// A pick is a level played, never "none" (-1).
VELMORA_RANGES(LoopLevelData, (Level, 0, 1000000), (LevelPickup, 1, 1000000))

// The saved map from a looped level number to the level played in its place
// (a `.dat` record, asset key "UserLoopLevel").
class UserLoopLevel : public ZIDeroRor::Data::QDDataAsset<UserLoopLevel> {
 public:
  std::vector<LoopLevelData> LoopLevels;

  explicit UserLoopLevel(std::string assetName = "UserLoopLevel") : QDDataAsset(std::move(assetName)) {}

  // The pick of the first entry for `level`, or -1.
  int GetLevelPickup(int level) const;
  // Sets the first entry's pick for `level` or appends one; then saves.
  void SaveLevelPickup(int level, int levelPickup);
  void Reset() override { LoopLevels.clear(); }
};
VELMORA_FIELDS_WITH_BASE(UserLoopLevel, ZIDeroRor::Data::QDDataAsset<UserLoopLevel>, LoopLevels)
// One pick per level number the player can reach.
VELMORA_RANGES(UserLoopLevel, (LoopLevels, 0, 1000000))

}  // namespace Velmora::Gameplay
