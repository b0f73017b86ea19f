#pragma once
// UserGoodDeliveryData: the saved good-delivery event, in the kit's `.dat`
// store (asset key "UserGoodDeliveryData"): the boxes delivered, what the next
// win delivers and whether the player has opened the event. The schedule
// window and the claimed milestones come with the good-delivery feature.

#include <string>

#include "kit/data/const.hpp"
#include "kit/data/qd_data_asset.hpp"

namespace Velmora::Features::GoodDelivery {

class UserGoodDeliveryData : public ZIDeroRor::Data::QDDataAsset<UserGoodDeliveryData> {
 public:
  int CurProgressValue = 0;
  int CurrentMultiplier = 1;  // one of the multiplier steps, or 1
  bool IsFirstTimeJoin = false;

  explicit UserGoodDeliveryData(std::string assetName = ZIDeroRor::Data::CONST::GOOD_DELIVERY_USER_DATA_PATH)
      : QDDataAsset(std::move(assetName)) {}
};
VELMORA_FIELDS_WITH_BASE(UserGoodDeliveryData, ZIDeroRor::Data::QDDataAsset<UserGoodDeliveryData>, CurProgressValue,
                         CurrentMultiplier, IsFirstTimeJoin)

}  // namespace Velmora::Features::GoodDelivery
