#pragma once
// UserProfile: the saved player profile (a `.dat` record, asset "UserProfile"
// at the resource path "Data/UserProfile"), and its statistics.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/fields.hpp"
#include "engine/json/ranges.hpp"
#include "kit/data/qd_data_asset.hpp"

namespace Velmora::Features::Profile {

enum class StatsEnum : std::int32_t {
  ComingSoon = 0,
  BestWinStreak = 1,
  FirstTryWin = 2,
  WinRate = 3,
  WinRace = 4,
  PlayTime = 5,
  PiggyBank = 6,
};

}  // namespace Velmora::Features::Profile

// A statistic: a count, a number of seconds or (the win rate) a percentage.
struct ProfileStat {
  Velmora::Features::Profile::StatsEnum Type = Velmora::Features::Profile::StatsEnum::ComingSoon;
  int Value = 0;

  // The most a statistic of that type holds.
  static int MaxOf(Velmora::Features::Profile::StatsEnum type);
};
std::string ProfileStatFailure(const ProfileStat& stat);
VELMORA_FIELDS(ProfileStat, Type, Value)
VELMORA_RANGES(ProfileStat, (Value, 0, engine::json::kAnyAmount))
VELMORA_RULE(ProfileStat, ProfileStatFailure)

class UserProfile : public ZIDeroRor::Data::QDDataAsset<UserProfile> {
 public:
  using StatsEnum = Velmora::Features::Profile::StatsEnum;

  std::string UserName;
  bool HasChangedName = false;
  std::string JoinDate;
  int CurrentWinStreak = 0;
  std::vector<ProfileStat> StatValues;
  int AvatarUsedIdx = 1;
  int BackgroundUsedIdx = 1;
  int FrameUsedIdx = 2;
  std::vector<int> AvatarsUnlocked;
  std::vector<int> BackgroundsUnlocked;
  std::vector<int> FramesUnlocked;

  explicit UserProfile(std::string assetName = "UserProfile") : QDDataAsset(std::move(assetName)) {}

  // A statistic never written or read before is first added with 0.
  int GetStatValue(StatsEnum type);
  void SetStatValue(StatsEnum type, int value);
  void AddStatValue(StatsEnum type, int addValue);

  void Reset() override;

 private:
  ProfileStat& StatOf(StatsEnum type);
};
VELMORA_FIELDS_WITH_BASE(UserProfile, ZIDeroRor::Data::QDDataAsset<UserProfile>, UserName, HasChangedName,
                         JoinDate, CurrentWinStreak, StatValues, AvatarUsedIdx, BackgroundUsedIdx, FrameUsedIdx,
                         AvatarsUnlocked, BackgroundsUnlocked, FramesUnlocked)
VELMORA_RANGES(UserProfile, (UserName, 0, 64), (JoinDate, 0, 64), (CurrentWinStreak, 0, engine::json::kAnyAmount), (StatValues, 0, 100),
               (AvatarsUnlocked, 0, 1000), (BackgroundsUnlocked, 0, 1000), (FramesUnlocked, 0, 1000))
