#include "game/features/profile/profile_manager.hpp"

namespace Velmora::Features::Profile {

void ProfileManager::AddStatValue(StatsEnum type, int addValue) {
  userProfile->AddStatValue(type, addValue);
  Save();
}

int ProfileManager::GetStatValue(StatsEnum type) { return userProfile->GetStatValue(type); }

void ProfileManager::SetStatValue(StatsEnum type, int value) {
  userProfile->SetStatValue(type, value);
  Save();
}

void ProfileManager::UpdateWinStreak() {
  const int streak = ++userProfile->CurrentWinStreak;
  if (userProfile->GetStatValue(StatsEnum::BestWinStreak) < streak)
    userProfile->SetStatValue(StatsEnum::BestWinStreak, streak);
}

void ProfileManager::ResetWinStreak() {
  userProfile->CurrentWinStreak = 0;
  Save();
}

void ProfileManager::CheckForUnlock() {
  ++unlockChecks_;
  Save();
}

}  // namespace Velmora::Features::Profile
