#pragma once
// The puzzle's configuration: the price of a continue, the coins a win pays by
// difficulty, the stars a merge collects, the level of the rating prompt, and
// one ToolConfig per booster. The remote configuration overwrites the fields
// that the value of "gameplay_config" names.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/fields.hpp"
#include "engine/json/ranges.hpp"
#include "game/level/level_enums.hpp"
#include "kit/data/item.hpp"

namespace Velmora::Gameplay {

struct ToolConfig {
  ZIDeroRor::Data::ItemType itemType = ZIDeroRor::Data::ItemType::None;  // Shuffle, Magnet or ExtraSlot
  int levelUnlock = 0;    // the booster button stays locked below this level
  int coinsRefill = 0;    // coin price of a refill
  int amountRefill = 0;   // boosters received for coinsRefill
  int unlockRewards = 0;  // nothing reads it
};
VELMORA_FIELDS(ToolConfig, itemType, levelUnlock, coinsRefill, amountRefill, unlockRewards)
VELMORA_RANGES(ToolConfig, (levelUnlock, 0, 100000), (coinsRefill, 0, 1000000), (amountRefill, 0, 1000))

class GamePlayConfig {
 public:
  int coinsToPlayContinue = 900;
  int coinsRewardsWinLevel_Normal = 25;
  int coinsRewardsWinLevel_Hard = 35;
  int coinsRewardsWinLevel_SuperHard = 50;
  int starRewardsWinLevel = 25;  // nothing reads it
  int numStarEarnWhenMergeCar = 1;
  int losePopupFreeToolLevel = 5;  // nothing reads it
  std::vector<ToolConfig> toolConfigs;
  int levelShowRating = 14;

  static constexpr std::string_view kResourcePath = "Config/GamePlayConfig";

  virtual ~GamePlayConfig() = default;

  // The coins a won level of that difficulty pays.
  int CoinsForWin(LevelDifficulty difficulty) const;
  // The first entry for the type, or null. Good until toolConfigs changes.
  const ToolConfig* GetToolConfig(ZIDeroRor::Data::ItemType itemType) const;
  // The engine utility's JSON text, field names as keys.
  virtual std::string ToJson() const;
  virtual void LogToJson() const;
};
VELMORA_FIELDS(GamePlayConfig, coinsToPlayContinue, coinsRewardsWinLevel_Normal, coinsRewardsWinLevel_Hard,
               coinsRewardsWinLevel_SuperHard, starRewardsWinLevel, numStarEarnWhenMergeCar, losePopupFreeToolLevel,
               toolConfigs, levelShowRating)
// Prices and prizes, never negative; a win pays a million coins at most.
VELMORA_RANGES(GamePlayConfig, (coinsToPlayContinue, 0, 1000000), (coinsRewardsWinLevel_Normal, 0, 1000000),
               (coinsRewardsWinLevel_Hard, 0, 1000000), (coinsRewardsWinLevel_SuperHard, 0, 1000000),
               (starRewardsWinLevel, 0, 1000000), (numStarEarnWhenMergeCar, 0, 1000), (toolConfigs, 0, 100),
               (levelShowRating, 0, 100000))

}  // namespace Velmora::Gameplay
