/*
 * Keeps the statistics as a list filled on demand: reads and writes go through one lookup, and
 * writes cap each value at its type's maximum.
 */
#include "game/features/profile/user_profile.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/saturating.hpp"

int ProfileStat::MaxOf(Velmora::Features::Profile::StatsEnum type) {
  return type == Velmora::Features::Profile::StatsEnum::WinRate ? 100 : std::numeric_limits<int>::max();
}

// An empty text means the value is acceptable.
std::string ProfileStatFailure(const ProfileStat& stat) {
  if (stat.Value <= ProfileStat::MaxOf(stat.Type)) return {};
  return "a statistic of type " + std::to_string(static_cast<int>(stat.Type)) + " of " + std::to_string(stat.Value) +
         " is over " + std::to_string(ProfileStat::MaxOf(stat.Type));
}

// The reference points into StatValues, so adding another statistic can invalidate it.
ProfileStat& UserProfile::StatOf(StatsEnum type) {
  for (ProfileStat& stat : StatValues)
    if (stat.Type == type) return stat;
  StatValues.push_back(ProfileStat{type, 0});
  return StatValues.back();
}

int UserProfile::GetStatValue(StatsEnum type) { return StatOf(type).Value; }

void UserProfile::SetStatValue(StatsEnum type, int value) { StatOf(type).Value = std::clamp(value, 0, ProfileStat::MaxOf(type)); }

void UserProfile::AddStatValue(StatsEnum type, int addValue) {
  ProfileStat& stat = StatOf(type);
  // A win rate of 95 plus 10 stops at 100.
  stat.Value = std::min(engine::AddToBalance(stat.Value, addValue), ProfileStat::MaxOf(type));
}

void UserProfile::Reset() {
  UserName.clear();
  JoinDate.clear();
  AvatarUsedIdx = 1;
  BackgroundUsedIdx = 1;
  FrameUsedIdx = 1;
  // Picture 1 is unlocked and equipped in each kind, so nothing equipped is locked after a reset.
  AvatarsUnlocked = {1};
  BackgroundsUnlocked = {1};
  FramesUnlocked = {1};
  StatValues.clear();
  CurrentWinStreak = 0;
  HasChangedName = false;
  QDDataAsset::Reset();
}
