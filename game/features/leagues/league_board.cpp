/*
 * Stateless rules that work only on the data passed in. Ranks are 0-based in the rows, while the
 * tier's promotion and demotion counts speak of places from 1, so EndRankResult converts between
 * them.
 */
#include "game/features/leagues/league_board.hpp"

#include <algorithm>
#include <cstdio>

namespace Velmora::Features::Leagues::Board {

namespace {
constexpr int kChestPlaces = 10;

std::string TwoParts(int first, const char* firstUnit, int second, const char* secondUnit) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d%s %02d%s", first, firstUnit, second, secondUnit);
  return text;
}
}  // namespace

int GetScore(const std::vector<int>& winStreakCupRewards, int winStreak) {
  if (winStreakCupRewards.empty()) return 0;
  const int last = static_cast<int>(winStreakCupRewards.size()) - 1;
  // With the table {1, 2, 4, 6, 10}, streak 0 gives 1, streak 3 gives 6 and streak 9 is clamped to
  // index 4 and gives 10. A negative streak reads the first entry.
  return winStreakCupRewards[static_cast<std::size_t>(std::clamp(winStreak, 0, last))];
}

std::vector<LeaguesUserCellData> RankRows(const LeaguesData& data, const LeagueRankConfig& tier,
                                          const LeaguesUserCellData& playerLook) {
  std::vector<LeaguesUserCellData> rows;
  rows.reserve(data.botData.size() + 1);
  for (const DummyUserData& bot : data.botData) {
    LeaguesUserCellData row;
    row.score = bot.Score;
    row.userName = bot.UserName;
    row.avatarIndex = bot.AvatarID;
    row.frameIndex = bot.FrameID;
    row.backgroundIndex = bot.AvatarBackgroundID;
    rows.push_back(std::move(row));
  }
  // Only the look comes from playerLook; score, name and mark are overwritten here.
  LeaguesUserCellData you = playerLook;
  you.score = data.Score;
  you.userName = "You";
  you.isYourScore = true;
  rows.push_back(std::move(you));
  // Stability decides ties: bots with 12 and 8 cups and a player with 8 rank 0, 1 and 2, the
  // player below the equal bot.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i].rank = static_cast<int>(i);
    rows[i].rewardType = ChestReward::None;
    // With three chests in the tier, ranks 0 and 1 get the first two, ranks 2 to 9 the third, and
    // rank 10 onwards keeps None.
    if (i < kChestPlaces && !tier.ChestRewards.empty())
      rows[i].rewardType = tier.ChestRewards[std::min(i, tier.ChestRewards.size() - 1)];
  }
  return rows;
}

bool IsFull(const LeaguesData& data, const LeagueRankConfig& tier) {
  // The 1 is the player, who is not in botData: a board of 30 is full with 29 bots.
  return static_cast<int>(data.botData.size()) + 1 >= tier.MaxUser;
}

LeaguesEndEventResult EndRankResult(bool fullBoard, int playerRank, LeagueType tierType, const LeagueRankConfig& tier) {
  if (!fullBoard) return LeaguesEndEventResult::Unchange;
  // With MaxUser 30 and both counts 5, places 1 to 5 go up and 26 to 30 go down. Promotion is
  // tested first, so it wins if the zones overlap.
  const int place = playerRank + 1;
  if (place <= tier.PromotionCount) return LeaguesEndEventResult::Upgrade;
  if (place > tier.MaxUser - tier.DemotionCount) return LeaguesEndEventResult::Downgrade;
  return tierType == LeagueType::Emerald ? LeaguesEndEventResult::KeepRank : LeaguesEndEventResult::Unchange;
}

std::string RemainingTimeText(engine::TimeSpan left) {
  if (left.Ticks() <= 0) return "End";
  if (left.TotalDays() > 1) return TwoParts(left.Days(), "d", left.Hours(), "h");
  if (left.TotalHours() < 1) return TwoParts(left.Minutes(), "m", left.Seconds(), "s");
  // Total hours, not the hours part: exactly one day is not above 1 day, so it lands here and
  // reads "24h 00m" instead of "00h 00m".
  return TwoParts(static_cast<int>(left.TotalHours()), "h", left.Minutes(), "m");
}

}  // namespace Velmora::Features::Leagues::Board
