#pragma once
// The league board's rules, apart from the manager that owns its state: cups
// per win, the ranked rows with their chests, the end-of-week result and the
// week's remaining-time text.

#include <string>
#include <vector>

#include "engine/time/date_time.hpp"
#include "game/features/leagues/league_types.hpp"
#include "game/features/leagues/leagues_config.hpp"
#include "game/features/leagues/leagues_data.hpp"

namespace Velmora::Features::Leagues::Board {

// Cups of one win at that streak: the table's entry at min(streak, last);
// 0 with an empty table.
int GetScore(const std::vector<int>& winStreakCupRewards, int winStreak);

// The bots in stored order and the player last ("You"), sorted by cups, most
// first; equal cups keep that order, so the same board always ranks alike.
// The first ten places get the tier's chests (its last entry repeated).
std::vector<LeaguesUserCellData> RankRows(const LeaguesData& data, const LeagueRankConfig& tier,
                                          const LeaguesUserCellData& playerLook);

bool IsFull(const LeaguesData& data, const LeagueRankConfig& tier);

LeaguesEndEventResult EndRankResult(bool fullBoard, int playerRank, LeagueType tierType, const LeagueRankConfig& tier);

// "End", "02d 03h", "05h 07m" or "42m 05s" for the time left.
std::string RemainingTimeText(engine::TimeSpan left);

}  // namespace Velmora::Features::Leagues::Board
