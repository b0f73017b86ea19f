#pragma once
// LeaguesData: the saved league, in the kit's `.dat` store (asset key
// "LeaguesData"): the event and week starts, the player's streak, tier and
// cups, and this week's bots with their simulation cursors.

#include <string>
#include <vector>

#include "engine/json/ranges.hpp"
#include "engine/time/date_time.hpp"
#include "game/features/leagues/league_types.hpp"
#include "kit/data/qd_data_asset.hpp"

namespace Velmora::Features::Leagues {

// One simulated opponent of the week.
struct DummyUserData {
  int PlayerProfileID = 0;  // index in the tier's BotProfiles
  int UserID = 0;           // serial on the week's board
  std::string UserName;
  std::string JoinTime;  // saved date text, local time
  int Score = 0;
  int WinStreak = 0;
  // Where the last simulation pass stopped.
  int DayInWeek = 0;
  int SessionIndex = 0;
  int SessionLevel = 0;
  int AvatarID = 0;
  int FrameID = 0;
  int AvatarBackgroundID = 0;

  // Local now minus JoinTime (an unreadable join time counts from the minimum).
  engine::TimeSpan TimePassed() const;
};
VELMORA_FIELDS(DummyUserData, PlayerProfileID, UserID, UserName, JoinTime, Score, WinStreak, DayInWeek, SessionIndex,
               SessionLevel, AvatarID, FrameID, AvatarBackgroundID)
VELMORA_RANGES(DummyUserData, (PlayerProfileID, 0, 100), (UserID, 0, 1000), (UserName, 0, 64), (JoinTime, 0, 64),
               (Score, 0, engine::json::kAnyAmount), (WinStreak, 0, engine::json::kAnyAmount), (DayInWeek, 0, 6), (SessionIndex, 0, 1000),
               (SessionLevel, 0, 100000))

class LeaguesData : public ZIDeroRor::Data::QDDataAsset<LeaguesData> {
 public:
  std::string StartEventTime;
  std::string StartRankTime;
  int WinStreak = 0;
  LeagueType CurrentRank = LeagueType::Bronze;
  int Score = 0;
  std::vector<DummyUserData> botData;

  explicit LeaguesData(std::string assetName = "LeaguesData") : QDDataAsset(std::move(assetName)) {}

  // A new week: no week start, streak and cups 0, no bots; the event and the
  // tier stay. Not saved.
  void ResetRank() {
    StartRankTime.clear();
    WinStreak = 0;
    Score = 0;
    botData.clear();
  }
  // A new event: everything back to a new player's record. Not saved.
  void ResetEvent() {
    Reset();
    StartEventTime.clear();
    ResetRank();
    CurrentRank = LeagueType::Bronze;
  }
};
VELMORA_FIELDS_WITH_BASE(LeaguesData, ZIDeroRor::Data::QDDataAsset<LeaguesData>, StartEventTime, StartRankTime,
                         WinStreak, CurrentRank, Score, botData)
VELMORA_RANGES(LeaguesData, (StartEventTime, 0, 64), (StartRankTime, 0, 64), (WinStreak, 0, engine::json::kAnyAmount),
               (CurrentRank, 0, kLeagueTypeCount - 1), (Score, 0, engine::json::kAnyAmount), (botData, 0, 300))

}  // namespace Velmora::Features::Leagues
