#pragma once
// ProfileManager: the owner of the player profile. For now: its record, its
// save, the statistics and the win streak; the profile's start-up, names,
// images and play time come with the profile feature.

#include <memory>

#include "game/features/profile/user_profile.hpp"
#include "kit/core/singleton_component.hpp"

namespace Velmora::Features::Profile {

class ProfileManager : public SingletonComponent<ProfileManager> {
 public:
  std::shared_ptr<::UserProfile> userProfile = std::make_shared<::UserProfile>();

  // Writes the record to its `.dat` file.
  void Save() { userProfile->Save(); }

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

 private:
  int unlockChecks_ = 0;
};

}  // namespace Velmora::Features::Profile
