#pragma once
// The league's tiers, chests and end-of-week results (saved and compared by
// their numbers), the rows of the league board and the data the end-of-week
// popups are shown with.

#include <string>

#include "engine/json/fields.hpp"

namespace Velmora::Features::Leagues {

enum class LeagueType : int { Bronze = 0, Silver = 1, Gold = 2, Platinum = 3, Emerald = 4 };
inline constexpr int kLeagueTypeCount = 5;

enum class ChestReward : int { None = -1, Diamond = 0, Emerald = 1, Platinum = 2, Gold = 3, Silver = 4, Bronze = 5, Iron = 6 };

enum class LeaguesEndEventResult : int { Unchange = 0, Upgrade = 1, Downgrade = 2, KeepRank = 3 };

// "Bronze" … "Emerald"; a number outside the tiers reads as its number.
std::string LeagueTypeName(LeagueType type);
std::string ChestRewardName(ChestReward chest);

// The base of every row of the league list.
struct LeaguesCellData {
  virtual ~LeaguesCellData() = default;
};

// One ranked row of the board.
struct LeaguesUserCellData : LeaguesCellData {
  int rank = 0;  // 0-based place
  std::string userName;
  int score = 0;
  bool isYourScore = false;
  ChestReward rewardType = ChestReward::None;
  int avatarIndex = 0;
  int frameIndex = 0;
  int backgroundIndex = 0;
};

// The separators below the promotion zone and above the demotion zone.
struct PromotionCellData : LeaguesCellData {};
struct DemotionCellData : LeaguesCellData {};

struct PopupLeaguesEndRankData {
  LeagueType currentRank = LeagueType::Bronze;
  LeaguesEndEventResult result = LeaguesEndEventResult::Unchange;
};

// The tier a result leads to, kept inside the tier table: a promotion from
// the top tier or a demotion from the bottom one stays where it is.
LeagueType NextLeagueType(LeagueType current, LeaguesEndEventResult result);

}  // namespace Velmora::Features::Leagues
