/*
 * Turns tiers and chests into names and moves a tier by a week's result; numbers outside the enums
 * are tolerated instead of refused.
 */
#include "game/features/leagues/league_types.hpp"

#include <algorithm>

namespace Velmora::Features::Leagues {

std::string LeagueTypeName(LeagueType type) {
  switch (type) {
    case LeagueType::Bronze: return "Bronze";
    case LeagueType::Silver: return "Silver";
    case LeagueType::Gold: return "Gold";
    case LeagueType::Platinum: return "Platinum";
    case LeagueType::Emerald: return "Emerald";
  }
  // Reached only by a value without an enumerator, such as 7 from saved data, which reads as "7".
  return std::to_string(static_cast<int>(type));
}

std::string ChestRewardName(ChestReward chest) {
  switch (chest) {
    case ChestReward::None: return "None";
    case ChestReward::Diamond: return "Diamond";
    case ChestReward::Emerald: return "Emerald";
    case ChestReward::Platinum: return "Platinum";
    case ChestReward::Gold: return "Gold";
    case ChestReward::Silver: return "Silver";
    case ChestReward::Bronze: return "Bronze";
    case ChestReward::Iron: return "Iron";
  }
  return std::to_string(static_cast<int>(chest));
}

LeagueType NextLeagueType(LeagueType current, LeaguesEndEventResult result) {
  int next = static_cast<int>(current);
  if (result == LeaguesEndEventResult::Upgrade) ++next;
  if (result == LeaguesEndEventResult::Downgrade) --next;
  // The step is done on plain ints so it can leave the range before the clamp: Emerald upgraded is
  // 5 and returns to 4, Bronze downgraded is -1 and returns to 0. Unchange and KeepRank move
  // nothing.
  return static_cast<LeagueType>(std::clamp(next, 0, kLeagueTypeCount - 1));
}

}  // namespace Velmora::Features::Leagues
