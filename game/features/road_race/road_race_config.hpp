#pragma once
// RoadRaceConfig: the road race's numbers (the resource
// "Config/RoadRaceConfig"), overwritten from the remote key "road_race_config".

#include <string_view>

#include "engine/json/fields.hpp"
#include "kit/data/qd_config_asset.hpp"

namespace Velmora::Features::RoadRace {

class RoadRaceConfig : public ZIDeroRor::QDUtilities::QDConfigAssetOf<RoadRaceConfig> {
 public:
  static constexpr std::string_view kResourcePath = "Config/RoadRaceConfig";

  int MaxParticipants = 100;
  int TotalLevels = 10;
  int TotalPrizeCoins = 2000;
  int MinDropNumberRange = 8;
  int MaxDropNumberRange = 15;
  bool IsEnabled = true;
};
VELMORA_FIELDS(RoadRaceConfig, MaxParticipants, TotalLevels, TotalPrizeCoins, MinDropNumberRange, MaxDropNumberRange,
               IsEnabled)

}  // namespace Velmora::Features::RoadRace
