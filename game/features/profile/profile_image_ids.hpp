#pragma once
// The kinds of profile image, how each image unlocks, and the catalogue ids of
// the three kinds. Every image is known by the number of its id: the profile
// record and the other players' rows store those numbers.

#include <cstdint>

#include "engine/json/enum_names.hpp"

namespace Velmora::Features::Profile {

enum class ProfileImageType : std::int32_t { None = 0, Avatar = 10, Background = 20, Frame = 30 };
VELMORA_ENUM_BY_NUMBER(ProfileImageType, None, Avatar, Background, Frame)

enum class UnlockType : std::int32_t { Free = 0, Level = 1, Coins = 2, WatchAds = 3, MasterPassPremium = 4 };
VELMORA_ENUM_BY_NUMBER(UnlockType, Free, Level, Coins, WatchAds, MasterPassPremium)

enum class AvatarProfileImageID : std::int32_t {
  Type_1 = 1, Type_2, Type_3, Type_4, Type_5, Type_6, Type_7, Type_8,
  Type_9, Type_10, Type_11, Type_12, Type_13, Type_14, Type_15,
  MasterPass_Premium = 100,
};
VELMORA_ENUM_BY_NUMBER(AvatarProfileImageID, Type_1, Type_2, Type_3, Type_4, Type_5, Type_6, Type_7, Type_8, Type_9,
                       Type_10, Type_11, Type_12, Type_13, Type_14, Type_15, MasterPass_Premium)

enum class BackgroundProfileImageID : std::int32_t {
  Purble = 1, Mint, Green, Yellow, Red, Blue, Pink, Brown, Gold, Orange,
  MasterPass_Premium = 100,
};
VELMORA_ENUM_BY_NUMBER(BackgroundProfileImageID, Purble, Mint, Green, Yellow, Red, Blue, Pink, Brown, Gold, Orange,
                       MasterPass_Premium)

enum class FrameProfileImageID : std::int32_t {
  Yellow = 1, Purble, Mint, Green, Red, Blue, Pink, Brown, Orange,
  MasterPass_Premium = 100,
};
VELMORA_ENUM_BY_NUMBER(FrameProfileImageID, Yellow, Purble, Mint, Green, Red, Blue, Pink, Brown, Orange,
                       MasterPass_Premium)

}  // namespace Velmora::Features::Profile
