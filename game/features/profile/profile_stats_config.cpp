/*
 * Loads the stats tab's two config resources, putting a default-built object in place of a failed
 * load, so callers always get a usable value.
 */
#include "game/features/profile/profile_stats_config.hpp"

#include "engine/io/config_resource.hpp"

namespace Velmora::Features::Profile {

ProfileStatsConfig ProfileStatsConfig::Load() {
  return engine::LoadConfigResource<ProfileStatsConfig>(kResourcePath, "ProfileStatsConfig").value_or(ProfileStatsConfig{});
}

StatsS0 StatsS0::Load() { return engine::LoadConfigResource<StatsS0>(kResourcePath, "StatsS0").value_or(StatsS0{}); }

StatsUIConfig StatsS0::Find(StatsEnum type) const {
  // If a type is listed twice, the earlier entry wins.
  for (const StatsUIConfig& config : Configs)
    if (config.Type == type) return config;
  if (!Configs.empty()) return Configs.front();
  return StatsUIConfig{type, "", "Coming soon"};
}

}  // namespace Velmora::Features::Profile
