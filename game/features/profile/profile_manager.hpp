#pragma once
// ProfileManager: the owner of the player profile. For now: its record, its
// load and save, the statistics and the win streak, which follows the level
// run's events while the manager lives (a win counts before the level moves
// on, the unlocks follow the saved move, a lost or replayed level ends the
// streak); the profile's names, images and play time come with the profile
// feature.
//
// Init loads the record (Init, then its `.dat` file); a record that cannot be
// read is logged by the store, kept aside, and the profile goes on with the
// values it holds. No save happens before that load has run, so a start that
// has not loaded the profile cannot write over the saved one. Main thread only.

#include <memory>

#include "game/features/profile/user_profile.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/data/first_try_statistics.hpp"

namespace ZIDeroRor::Data {
class UserDataManager;
}

namespace Velmora::Features::Profile {

class ProfileManager : public SingletonComponent<ProfileManager>, public ZIDeroRor::Data::IFirstTryStatistics {
 public:
  std::shared_ptr<::UserProfile> userProfile = std::make_shared<::UserProfile>();

  // Has the player record's owner keep its first-try statistics here
  // (whichever profile is registered then).
  static void ConnectTo(ZIDeroRor::Data::UserDataManager& users);

  // Writes the record to its `.dat` file, once it has been loaded.
  void Save();

  void AddStatValue(StatsEnum type, int addValue);
  int GetStatValue(StatsEnum type);
  void SetStatValue(StatsEnum type, int value);

  // Streak + 1, raising BestWinStreak when exceeded; does not save.
  void UpdateWinStreak();
  // Streak = 0; saves.
  void ResetWinStreak();
  // Unlocks what the player's current level has earned (the avatars, frames
  // and backgrounds come with the profile feature); saves.
  void CheckForUnlock();
  int UnlockChecks() const { return unlockChecks_; }

  int FirstTryWins() override { return GetStatValue(StatsEnum::FirstTryWin); }
  void AddFirstTryWin() override { AddStatValue(StatsEnum::FirstTryWin, 1); }
  void SetWinRate(int rate) override { SetStatValue(StatsEnum::WinRate, rate); }

 protected:
  engine::Task<void> OnInited() override;
  void Awake() override;
  void OnDestroy() override;

 private:
  int unlockChecks_ = 0;
  bool loaded_ = false;
};

}  // namespace Velmora::Features::Profile
