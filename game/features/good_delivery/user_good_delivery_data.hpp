#pragma once
// UserGoodDeliveryData: the saved good-delivery event, in the kit's `.dat`
// store (asset key "UserGoodDeliveryData"): its schedule window (local ticks;
// 0 = no event), the boxes delivered, those not yet shown flying from the
// home icon, the milestones claimed (in claim order), what the next win
// delivers and whether the player has opened the event.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/ranges.hpp"
#include "engine/time/date_time.hpp"
#include "game/features/events/time_based_event.hpp"
#include "kit/data/const.hpp"
#include "kit/data/qd_data_asset.hpp"

namespace Velmora::Features::GoodDelivery {

class UserGoodDeliveryData : public ZIDeroRor::Data::QDDataAsset<UserGoodDeliveryData>,
                             public Events::IUserTimeBaseEventData {
 public:
  std::int64_t startTimeTick = 0;
  std::int64_t endTimeTick = 0;
  int CurProgressValue = 0;
  int TotalBoxNeedToBeShowAnim = 0;
  std::vector<int> ClaimedMilestoneIdxes;
  int CurrentMultiplier = 1;  // one of the multiplier steps, or 1
  bool IsFirstTimeJoin = false;  // true once the player has opened the event

  explicit UserGoodDeliveryData(std::string assetName = ZIDeroRor::Data::CONST::GOOD_DELIVERY_USER_DATA_PATH)
      : QDDataAsset(std::move(assetName)) {}

  engine::DateTime GetStartTime() const override {
    return startTimeTick == 0 ? engine::DateTime::MinValue() : engine::DateTime(startTimeTick);
  }
  engine::DateTime GetEndTime() const override {
    return startTimeTick == 0 ? engine::DateTime::MinValue()
                              : engine::DateTime(std::clamp<std::int64_t>(endTimeTick, 0, engine::DateTime::MaxTicks));
  }
  // A new event in the window [startTick, endTick): everything from 0; saved.
  void SetStartEvent(std::int64_t startTick, std::int64_t endTick) override;
  // No event (both ticks 0); not saved.
  void ResetEventData();
  std::int64_t GetRemainingTicks() const;
  void Reset() override {
    ResetEventData();
    QDDataAsset::Reset();
  }
};
VELMORA_FIELDS_WITH_BASE(UserGoodDeliveryData, ZIDeroRor::Data::QDDataAsset<UserGoodDeliveryData>, startTimeTick,
                         endTimeTick, CurProgressValue, TotalBoxNeedToBeShowAnim, ClaimedMilestoneIdxes,
                         CurrentMultiplier, IsFirstTimeJoin)
VELMORA_RANGES(UserGoodDeliveryData, (startTimeTick, 0, engine::DateTime::MaxTicks), (endTimeTick, 0, engine::DateTime::MaxTicks), (CurProgressValue, 0, engine::json::kAnyAmount),
               (TotalBoxNeedToBeShowAnim, 0, engine::json::kAnyAmount), (ClaimedMilestoneIdxes, 0, 1000), (CurrentMultiplier, 1, 1000))

}  // namespace Velmora::Features::GoodDelivery
