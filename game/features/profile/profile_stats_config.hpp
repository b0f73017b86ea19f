#pragma once
// What the profile's stats tab lists: ProfileStatsConfig the statistics in
// order (the level ones, then the general ones), StatsS0 each one's icon and
// name (the first entry's for a statistic it lacks). Both are authored under
// Config/Profile/; a missing or unreadable file is logged and gives an empty
// list (the tab then lists nothing, or names each statistic "Coming soon").

#include <string>
#include <vector>

#include "engine/json/fields.hpp"
#include "game/features/profile/user_profile.hpp"

namespace Velmora::Features::Profile {

struct ProfileStatsConfig {
  static constexpr std::string_view kResourcePath = "Config/Profile/ProfileStatsConfig";
  std::vector<StatsEnum> LevelStats;
  std::vector<StatsEnum> GeneralStats;

  static ProfileStatsConfig Load();
};
VELMORA_FIELDS(ProfileStatsConfig, LevelStats, GeneralStats)

struct StatsUIConfig {
  StatsEnum Type = StatsEnum::ComingSoon;
  std::string Icon;
  std::string Name;
};
VELMORA_FIELDS(StatsUIConfig, Type, Icon, Name)

struct StatsS0 {
  static constexpr std::string_view kResourcePath = "Config/Profile/StatsS0";
  std::vector<StatsUIConfig> Configs;

  static StatsS0 Load();
  std::string GetSprite(StatsEnum type) const { return Find(type).Icon; }
  std::string GetString(StatsEnum type) const { return Find(type).Name; }

 private:
  StatsUIConfig Find(StatsEnum type) const;
};
VELMORA_FIELDS(StatsS0, Configs)

}  // namespace Velmora::Features::Profile
