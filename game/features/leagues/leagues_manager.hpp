#pragma once
// LeaguesManager: the weekly leagues as far as a level's result moves the
// player's win streak, a win asks whether it reached the leagues' unlock
// level, and the event flows ask whether the week's rank window has ended.
// The league table, its ranks and rewards and its saved record come with the
// leagues feature.

#include <memory>
#include <optional>

#include "engine/core/log.hpp"
#include "engine/time/date_time.hpp"
#include "engine/time/device_clock.hpp"
#include "game/features/leagues/leagues_config.hpp"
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
  int currentWinStreak = 0;
  // The end of the current weekly rank window (device time); none until a
  // league has been started.
  std::optional<engine::DateTime> rankEndTime;

  bool IsActive() const { return isActive; }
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

  void ResetWinStreak() { currentWinStreak = 0; }
};

}  // namespace Velmora::Features::Leagues
