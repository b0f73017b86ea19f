#pragma once
// LeaguePlayerProfileConfig: one play profile of the league's bots (the
// resources "Config/Leagues/LeaguesBot1" to "…Bot5"), overwritten from the
// remote keys "leagues_bot_1" to "leagues_bot_5": the sessions a bot plays
// every day, each counted from the start of the bot's day.

#include <string>
#include <vector>

#include "engine/json/fields.hpp"
#include "engine/json/ranges.hpp"
#include "kit/core/qd_time_span.hpp"
#include "kit/data/qd_config_asset.hpp"

namespace Velmora::Features::Leagues {

class LeaguePlayerProfileConfig : public ZIDeroRor::QDUtilities::QDConfigAssetOf<LeaguePlayerProfileConfig> {
 public:
  struct PlaySession {
    QDTimeSpan StartTime;
    QDTimeSpan Duration;
    float WinPercentage = 50;  // 0 to 100
    int LevelCount = 0;        // spread evenly over Duration
  };

  std::vector<PlaySession> DailySessions;

  static constexpr int kProfileCount = 5;
  // The resource of profile `number` (1 to kProfileCount).
  static std::string ResourcePath(int number) { return "Config/Leagues/LeaguesBot" + std::to_string(number); }
};
VELMORA_FIELDS(LeaguePlayerProfileConfig::PlaySession, StartTime, Duration, WinPercentage, LevelCount)
VELMORA_FIELDS(LeaguePlayerProfileConfig, DailySessions)
VELMORA_RANGES(LeaguePlayerProfileConfig::PlaySession, (WinPercentage, 0, 100), (LevelCount, 0, 10000))
VELMORA_RANGES(LeaguePlayerProfileConfig, (DailySessions, 0, 100))

}  // namespace Velmora::Features::Leagues
