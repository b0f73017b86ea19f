// The league's bots: their creation and their replayed play.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/saturating.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/time/device_clock.hpp"
#include "game/features/leagues/leagues_manager.hpp"
#include "game/features/player_profile.hpp"
#include "kit/core/date_time_extensions.hpp"

namespace Velmora::Features::Leagues {
namespace {

constexpr int kBotNameLength = 9;
constexpr int kSimulatedDays = 7;
constexpr double kSecondsPerDay = 86400;

}  // namespace

// Negative when the device clock stands before the join time; SimulateBot then returns without
// playing.
engine::TimeSpan DummyUserData::TimePassed() const {
  return engine::DeviceClock::Current()->Now() - DateTimeExtensions::QDStringToDateTime(JoinTime);
}

// Picks an index by weight from a draw between 0 and 1. Weights 50, 30 and 20 give the running
// sums 50, 80 and 100; a draw of 0.6 becomes 60, and the first sum not below it is at index 1.
int LeaguesManager::DrawProfileIndex(double unitDraw) const {
  const std::vector<WeightedProfile>& profiles = currentRankConfig.BotProfiles;
  std::vector<long long> sums;
  long long sum = 0;
  for (const WeightedProfile& profile : profiles) {
    if (profile.Weight < 0)
      engine::Log::Error("[Leagues] A negative bot weight (" + std::to_string(profile.Weight) + ") is refused, read as 0");
    sum += std::max(profile.Weight, 0);
    sums.push_back(sum);
  }
  const double r = unitDraw * static_cast<double>(sum);
  for (std::size_t i = 0; i < sums.size(); ++i)
    if (r <= static_cast<double>(sums[i])) return static_cast<int>(i);
  // An empty list ends here with 0, which is also its size, so SimulateBot's range check refuses
  // the bot instead of reading past the end.
  return static_cast<int>(profiles.size());
}

// Adds bots up to the tier's room; a botCount of 0 asks for a random number from the tier's range.
engine::Task<void> LeaguesManager::CreateBotDataAsync(int botCount) {
  engine::Handle<LeaguesManager> self(this);
  if (creatingBots_) {
    // One creation at a time: a second caller waits until the flag drops. The wait also ends when
    // the manager is gone, so it cannot hang on a destroyed object.
    std::function<bool()> done = [self] { return !self || !self->creatingBots_; };
    co_await engine::WaitUntil(std::move(done));
    if (!self) co_return;
  }
  // Raised before the yield, so a call arriving during it sees a creation under way.
  creatingBots_ = true;
  // Where the nickname list loads: the one point a creation yields.
  co_await engine::Yield();
  if (!self) co_return;
  const std::string joinTime = DateTimeExtensions::QDDateTimeToString(engine::DeviceClock::Current()->Now());
  currentRankConfig = GetCurrentRankConfig();
  // Seeded from the shared source, so a seeded run draws the same board.
  std::mt19937 generator{static_cast<std::uint32_t>(engine::Random::Range(0, std::numeric_limits<int>::max()))};
  const IntRange range = currentRankConfig.InitUserRandomCount;
  int count = botCount;
  // The distribution includes both ends, hence y - 1: the range 5 to 10 draws 5 to 9. It also
  // needs its lower end not above its upper, so an empty or reversed range gives x.
  if (count == 0) count = range.y > range.x ? std::uniform_int_distribution<int>(range.x, range.y - 1)(generator) : range.x;
  // One seat is kept for the player: with MaxUser 30 and 27 bots stored, room is 2 and a request
  // for 9 becomes 2. A negative room is raised to 0 because clamp requires ordered bounds.
  const int room = currentRankConfig.MaxUser - 1 - static_cast<int>(data->botData.size());
  count = std::clamp(count, 0, std::max(room, 0));
  PlayerProfile* profile = PlayerProfile::Current();
  const std::vector<std::string> names =
      profile != nullptr ? profile->GetRandomNicknames(count, kBotNameLength) : std::vector<std::string>{};
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  // Numbering continues after the stored bots, so with 7 stored the next one is 7.
  int userId = static_cast<int>(data->botData.size());
  for (int i = 0; i < count; ++i) {
    DummyUserData bot;
    bot.PlayerProfileID = DrawProfileIndex(unit(generator));
    bot.UserID = userId++;
    // Covers a list of names shorter than count, including the empty one when there is no profile.
    bot.UserName = i < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(i)] : "Player";
    bot.JoinTime = joinTime;
    bot.Score = engine::Random::Range(range.x, range.y);
    if (profile != nullptr) {
      const ProfileImageIndexData images = profile->GetRandomProfileImageIndexData();
      bot.AvatarID = images.AvatarIdx;
      bot.FrameID = images.FrameIdx;
      bot.AvatarBackgroundID = images.BackgroundIdx;
    }
    data->botData.push_back(std::move(bot));
  }
  creatingBots_ = false;
  SaveData();
}

void LeaguesManager::CreateMoreDummies() {
  if (IsFullDummiesUser()) return;
  // The handle is a parameter, not a capture: parameters are copied into the coroutine's frame,
  // while a capture would die with the temporary lambda at the first suspension.
  [](engine::Handle<LeaguesManager> self) -> engine::Task<void> {
    co_await self->CreateBotDataAsync(self->currentRankConfig.MaxUser - static_cast<int>(self->data->botData.size()) - 1);
    if (self) self->SaveData();
  }(engine::Handle<LeaguesManager>(this)).Forget();
}

void LeaguesManager::RunBots(bool canShowRewardEndRank) {
  if (!isActive) return;
  // An ended week is not simulated further; its result is handled only when the caller allows it.
  if (IsRankEnded()) {
    if (canShowRewardEndRank) OnEndRankHandle();
    return;
  }
  for (DummyUserData& bot : data->botData) SimulateBot(bot);
  SaveData();
}

// Plays the levels that have fallen due since the last call. DayInWeek, SessionIndex and
// SessionLevel are the saved position, so frequent calls do not replay a level, and a long absence
// is caught up in one go.
void LeaguesManager::SimulateBot(DummyUserData& bot) {
  const std::vector<WeightedProfile>& weighted = currentRankConfig.BotProfiles;
  if (bot.PlayerProfileID < 0 || bot.PlayerProfileID >= static_cast<int>(weighted.size())) {
    engine::Log::Error("[Leagues] Bot " + std::to_string(bot.UserID) + " names no play profile; it does not play");
    return;
  }
  // Two steps: the bot stores an index into the tier's weighted list, and that entry holds a
  // profile number counted from 1.
  const int number = weighted[static_cast<std::size_t>(bot.PlayerProfileID)].Profile;
  if (number < 1 || number > LeaguePlayerProfileConfig::kProfileCount) {
    engine::Log::Error("[Leagues] No play profile " + std::to_string(number) + "; bot " + std::to_string(bot.UserID) +
                       " does not play");
    return;
  }
  const LeaguePlayerProfileConfig& profile = *botProfiles[static_cast<std::size_t>(number - 1)];
  const double elapsed = bot.TimePassed().TotalSeconds();
  const int sessionCount = static_cast<int>(profile.DailySessions.size());
  for (int day = bot.DayInWeek; day < kSimulatedDays; ++day) {
    if (elapsed < day * kSecondsPerDay) return;
    // Only a real change of day resets the position; resuming on the stored day must keep it.
    if (day > bot.DayInWeek) {
      bot.DayInWeek = day;
      bot.SessionIndex = 0;
      bot.SessionLevel = 0;
    }
    for (int s = bot.SessionIndex; s < sessionCount; ++s) {
      const LeaguePlayerProfileConfig::PlaySession& session = profile.DailySessions[static_cast<std::size_t>(s)];
      const double start = session.StartTime.TotalSeconds() + day * kSecondsPerDay;
      // Stops at the first session not yet begun, so DailySessions has to be sorted by start time.
      if (elapsed < start) break;
      if (s > bot.SessionIndex) {
        bot.SessionIndex = s;
        bot.SessionLevel = 0;
      }
      const float duration = session.Duration.TotalSeconds();
      // Skipped because the divisions below need a positive duration and level count.
      if (duration <= 0 || session.LevelCount <= 0) continue;
      const float perLevel = duration / static_cast<float>(session.LevelCount);
      // A session of 3600 seconds with 6 levels gives 600 each; 1500 seconds in, 2 levels are
      // complete and the third falls due at 1800. After the session's end this exceeds LevelCount,
      // which the loop's second condition caps.
      const int played = static_cast<int>(static_cast<float>(elapsed - start) / perLevel);
      for (int level = bot.SessionLevel; level < played && level < session.LevelCount; ++level) {
        const bool win = session.WinPercentage >= static_cast<float>(engine::Random::Range(1, 100));
        if (win) {
          // Scored with the streak before this win, so the first win after a loss counts as streak
          // 0. Raising the streak first would pay every win one step too high.
          bot.Score = engine::AddToBalance(bot.Score, GetScore(bot.WinStreak));
          bot.WinStreak = engine::AddToBalance(bot.WinStreak, 1);
        } else {
          bot.WinStreak = 0;
        }
        // Stored as the next level to play, so the following call starts after this one.
        bot.SessionLevel = level + 1;
        engine::Log::Info("Bot " + std::to_string(bot.UserID) + " Day " + std::to_string(day) + " Session " +
                          std::to_string(s) + " SessionLevel " + std::to_string(level) + " ResultWin " +
                          (win ? "True" : "False"));
      }
    }
  }
}

}  // namespace Velmora::Features::Leagues
