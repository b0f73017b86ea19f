#pragma once
// GameConfig: the game-wide settings the after-win flow and the win popup
// read, one shared instance ("Config/GameConfig"). The authored values stand
// in place of these defaults; the remote value "game_config" overwrites them
// by name at start-up.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/json/fields.hpp"
#include "engine/json/ranges.hpp"
#include "kit/data/qd_config_asset.hpp"

namespace Velmora::Tutorial {

class GameConfig : public ZIDeroRor::QDUtilities::QDConfigAssetOf<GameConfig> {
 public:
  static constexpr std::string_view kResourcePath = "Config/GameConfig";

  std::int32_t LevelShowRating = 2;
  // The win popup offers double coins from this level on (current level - 1).
  std::int32_t LevelShowClaimX2WinPopup = 4;
  // The current levels at which the remove-ads bundle is offered after a win.
  std::vector<std::int32_t> LevelShowRemoveAdsBundle;
  std::int32_t CheckInternetConnectionPopupIntervalSecond = 30;
};
VELMORA_FIELDS(GameConfig, LevelShowRating, LevelShowClaimX2WinPopup, LevelShowRemoveAdsBundle,
               CheckInternetConnectionPopupIntervalSecond)
// Levels within the player's levels; a day at most between two checks.
VELMORA_RANGES(GameConfig, (LevelShowRating, 0, 1000000), (LevelShowClaimX2WinPopup, 0, 1000000),
               (LevelShowRemoveAdsBundle, 0, 1000), (CheckInternetConnectionPopupIntervalSecond, 0, 86400))

}  // namespace Velmora::Tutorial
