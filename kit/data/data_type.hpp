#pragma once
// The kinds of saved data; CONST::GetDataPath maps each to its path constant.

#include <cstdint>

namespace ZIDeroRor::Data {

enum class DataType : std::int32_t {
  None = 0,
  UserData = 1,
  UserTheme = 2,
  UserDailyChallenge = 3,
  UserLuckyDraw = 4,
  UserDailyReward = 5,
  UserShop = 6,
  PiggyBank = 7,
  LuckySpin = 8,
  UserHeart = 9,
  UserEvent = 10,
  UserLevelRace = 11,
  MasterPass = 12,
  UserDailyQuest = 13,
  RoadRace = 14,
  Chapter = 15,
};

}  // namespace ZIDeroRor::Data
