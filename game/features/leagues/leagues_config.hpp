#pragma once
// LeaguesConfig: the weekly leagues' switch, numbers and tier table (the
// resource "Config/LeaguesConfig"), overwritten from the remote key
// "leagues". LeaguesRewardConfig: the contents of each chest.

#include <string_view>
#include <vector>

#include "engine/json/fields.hpp"
#include "engine/json/ranges.hpp"
#include "game/features/leagues/league_types.hpp"
#include "kit/data/item.hpp"
#include "kit/data/qd_config_asset.hpp"

namespace Velmora::Features::Leagues {

// A bot play profile by its number (1 to 5, the asset "LeaguesBot<n>") and
// the weight of its draw.
struct WeightedProfile {
  int Weight = 0;
  int Profile = 1;
};
VELMORA_FIELDS(WeightedProfile, Weight, Profile)
VELMORA_RANGES(WeightedProfile, (Weight, 0, 1000000), (Profile, 1, 100))

// A range x to y − 1 (y excluded).
struct IntRange {
  int x = 0;
  int y = 0;
};
VELMORA_FIELDS(IntRange, x, y)
// Bots and cups a week starts with: a board of ten times the shipped size at most.
VELMORA_RANGES(IntRange, (x, 0, 300), (y, 0, 300))

// One tier, at the index of its LeagueType number in LeagueRankConfigs.
struct LeagueRankConfig {
  Leagues::LeagueType LeagueType = Leagues::LeagueType::Bronze;  // informative: tiers are found by index
  std::vector<WeightedProfile> BotProfiles;
  int PromotionCount = 0;
  int DemotionCount = 0;
  int MaxUser = 30;  // the full board, the player included
  IntRange InitUserRandomCount{5, 10};  // bots a week starts with, and each bot's starting cups
  std::vector<ChestReward> ChestRewards{ChestReward::None};
};
VELMORA_FIELDS(LeagueRankConfig, LeagueType, BotProfiles, PromotionCount, DemotionCount, MaxUser, InitUserRandomCount,
               ChestRewards)
// The board holds the player and one bot at least, ten times the shipped 30 at most.
VELMORA_RANGES(LeagueRankConfig, (LeagueType, 0, kLeagueTypeCount - 1), (BotProfiles, 0, 100), (PromotionCount, 0, 300),
               (DemotionCount, 0, 300), (MaxUser, 2, 300), (ChestRewards, 0, 300))

class LeaguesConfig : public ZIDeroRor::QDUtilities::QDConfigAssetOf<LeaguesConfig> {
 public:
  static constexpr std::string_view kResourcePath = "Config/LeaguesConfig";

  bool Active = true;
  int LevelUnlock = 10;
  int DurationInWeeks = 6;
  std::vector<int> WinStreakCupRewards{1, 2, 4, 6, 10};
  std::vector<LeagueRankConfig> LeagueRankConfigs;
};
VELMORA_FIELDS(LeaguesConfig, Active, LevelUnlock, DurationInWeeks, WinStreakCupRewards, LeagueRankConfigs)
VELMORA_RANGES(LeaguesConfig, (LevelUnlock, 0, 100000), (DurationInWeeks, 1, 60), (WinStreakCupRewards, 1, 100),
               (LeagueRankConfigs, 1, kLeagueTypeCount))

struct LeaguesReward {
  std::vector<ZIDeroRor::Data::Item> items;
};
VELMORA_FIELDS(LeaguesReward, items)
VELMORA_RANGES(LeaguesReward, (items, 0, 100))

class LeaguesRewardConfig : public ZIDeroRor::QDUtilities::QDConfigAssetOf<LeaguesRewardConfig> {
 public:
  static constexpr std::string_view kResourcePath = "Config/Leagues/LeaguesRewardConfig";

  std::vector<LeaguesReward> Rewards;  // by ChestReward number

  // The chest's items; nothing for None or a chest beyond the list.
  std::vector<ZIDeroRor::Data::Item> GetItemsRewards(ChestReward chest) const {
    const int index = static_cast<int>(chest);
    if (index < 0 || index >= static_cast<int>(Rewards.size())) return {};
    return Rewards[static_cast<std::size_t>(index)].items;
  }
};
VELMORA_FIELDS(LeaguesRewardConfig, Rewards)
VELMORA_RANGES(LeaguesRewardConfig, (Rewards, 0, 100))

}  // namespace Velmora::Features::Leagues
