#pragma once
// LeaguesConfig: the weekly leagues' switch and numbers (the resource
// "Config/LeaguesConfig"), overwritten from the remote key "leagues".

#include <string_view>
#include <vector>

#include "engine/json/fields.hpp"
#include "kit/data/qd_config_asset.hpp"

namespace Velmora::Features::Leagues {

class LeaguesConfig : public ZIDeroRor::QDUtilities::QDConfigAssetOf<LeaguesConfig> {
 public:
  static constexpr std::string_view kResourcePath = "Config/LeaguesConfig";

  bool Active = true;
  int LevelUnlock = 10;
  int DurationInWeeks = 6;
  std::vector<int> WinStreakCupRewards{1, 2, 4, 6, 10};
};
VELMORA_FIELDS(LeaguesConfig, Active, LevelUnlock, DurationInWeeks, WinStreakCupRewards)

}  // namespace Velmora::Features::Leagues
