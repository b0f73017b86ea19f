#pragma once
// UserRoadRaceQuest: the saved race, in the kit's `.dat` store (asset key
// "UserRoadRaceQuest"): whether the player has joined it, lost it, been shown
// its loss and been paid its prize. The schedule window and the roster come
// with the road-race feature.

#include <string>

#include "kit/data/const.hpp"
#include "kit/data/qd_data_asset.hpp"

namespace Velmora::Features::RoadRace {

class UserRoadRaceQuest : public ZIDeroRor::Data::QDDataAsset<UserRoadRaceQuest> {
 public:
  bool isFirstTimeJoin = true;  // the player has not joined this race yet
  bool isClaimed = false;
  bool isShowedPopupLoseGame = false;
  bool isLose = false;  // the player gave a level up during the race

  explicit UserRoadRaceQuest(std::string assetName = ZIDeroRor::Data::CONST::ROAD_RACE_USER_DATA_PATH)
      : QDDataAsset(std::move(assetName)) {}
};
VELMORA_FIELDS_WITH_BASE(UserRoadRaceQuest, ZIDeroRor::Data::QDDataAsset<UserRoadRaceQuest>, isFirstTimeJoin,
                         isClaimed, isShowedPopupLoseGame, isLose)

}  // namespace Velmora::Features::RoadRace
