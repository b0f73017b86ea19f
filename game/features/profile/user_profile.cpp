#include "game/features/profile/user_profile.hpp"

#include "engine/core/saturating.hpp"

ProfileStat& UserProfile::StatOf(StatsEnum type) {
  for (ProfileStat& stat : StatValues)
    if (stat.Type == type) return stat;
  StatValues.push_back(ProfileStat{type, 0});
  return StatValues.back();
}

int UserProfile::GetStatValue(StatsEnum type) { return StatOf(type).Value; }

void UserProfile::SetStatValue(StatsEnum type, int value) { StatOf(type).Value = value; }

void UserProfile::AddStatValue(StatsEnum type, int addValue) {
  ProfileStat& stat = StatOf(type);
  stat.Value = engine::AddToBalance(stat.Value, addValue);
}

void UserProfile::Reset() {
  UserName.clear();
  JoinDate.clear();
  AvatarUsedIdx = 1;
  BackgroundUsedIdx = 1;
  FrameUsedIdx = 1;
  AvatarsUnlocked = {1};
  BackgroundsUnlocked = {1};
  FramesUnlocked = {1};
  StatValues.clear();
  CurrentWinStreak = 0;
  HasChangedName = false;
  QDDataAsset::Reset();
}
