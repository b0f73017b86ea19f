#pragma once
// LeaguesManager: the weekly leagues as far as a level's result moves the
// player's win streak, a win asks whether it reached the leagues' unlock
// level, the event flows ask whether the week's rank window has ended, and
// the menu bar's leaderboard tab opens the league (StartLeague, then the
// leaderboard's scroll screen). It owns the saved league (the win streak),
// loaded at its start. The league table, its ranks and rewards and the week
// windows kept in the record come with the leagues feature; until then a
// league started in a run has its week from then.

#include <memory>
#include <optional>

#include "engine/core/log.hpp"
#include "engine/time/date_time.hpp"
#include "engine/tasks/task.hpp"
#include "engine/time/device_clock.hpp"
#include "game/features/leagues/leagues_config.hpp"
#include "game/features/leagues/leagues_data.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/data/shipped_config.hpp"
#include "kit/data/user_data_manager.hpp"

namespace Velmora::Features::Leagues {

class LeaguesManager : public SingletonComponent<LeaguesManager> {
 public:
  // The shipped configuration, the instance the remote values overwrite; the
  // switch and the unlock level start from it.
  std::shared_ptr<LeaguesConfig> config = ShippedConfig<LeaguesConfig>();
  bool ConfigActive = config->Active;
  int LevelUnlock = config->LevelUnlock;
  // Set once the league has been started or resumed since the app started.
  bool isActive = false;
  std::shared_ptr<LeaguesData> data = std::make_shared<LeaguesData>();
  // The end of the current weekly rank window (device time); none until a
  // league has been started.
  std::optional<engine::DateTime> rankEndTime;

  bool IsActive() const { return isActive; }
  // Configured active and the player's level at least LevelUnlock.
  bool IsUnlock() const;
  // Starts the league when it is unlocked; a locked league stays inactive.
  engine::Task<void> StartLeague();
  // Runs on: the league started when it is not yet, then, when it runs, the
  // leaderboard's scroll screen with its tab lit. A locked league opens
  // nothing.
  void ShowScrollScreenLeaderBoard();
  // What the menu bar's leaderboard tab asks of the leagues.
  static void ConnectMenuBar();
  int CurrentWinStreak() const { return data->WinStreak; }
  bool IsReachedExactNextUnlockLevel() const {
    using ZIDeroRor::Data::UserDataManager;
    return UserDataManager::HasInstance() && UserDataManager::Instance()->CurrentLevel() == LevelUnlock;
  }
  // The device clock is past the end of the week's rank window.
  bool IsRankEnded() const {
    if (!rankEndTime) {
      engine::Log::Error("Error! Check this logic");
      return false;
    }
    return engine::DeviceClock::Current()->UtcNow() > *rankEndTime;
  }

  // Streak 0, saved so (before its start the record has not been read, and
  // a save would overwrite it).
  void ResetWinStreak() {
    data->WinStreak = 0;
    if (IsInitedSingleton()) data->Save();
  }

 protected:
  engine::Task<void> OnInited() override { co_await ZIDeroRor::Data::InitAndLoad(data); }
};

}  // namespace Velmora::Features::Leagues
