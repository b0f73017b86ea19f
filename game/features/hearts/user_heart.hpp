#pragma once
// UserHeart: the saved lives record (a `.dat` record, asset key "UserHeart").

#include <cstdint>
#include <string>

#include "engine/json/ranges.hpp"
#include "kit/data/qd_data_asset.hpp"

namespace Velmora::Features::Hearts {

class UserHeart : public ZIDeroRor::Data::QDDataAsset<UserHeart> {
 public:
  int HeartAmount = 5;
  // Start of the running countdown, a saved date text of the device's local clock.
  std::string TimeCountStart;
  // Length of the running unlimited-lives period; 0 when none runs.
  int InfiniteHeartMinutes = 0;

  explicit UserHeart(std::string assetName = "UserHeart") : QDDataAsset(std::move(assetName)) {}

  void Reset() override {
    HeartAmount = 5;
    TimeCountStart.clear();
    InfiniteHeartMinutes = 0;
  }
};
VELMORA_FIELDS_WITH_BASE(UserHeart, ZIDeroRor::Data::QDDataAsset<UserHeart>, HeartAmount, TimeCountStart,
                         InfiniteHeartMinutes)
VELMORA_RANGES(UserHeart, (HeartAmount, 0, 1000), (TimeCountStart, 0, 64), (InfiniteHeartMinutes, 0, engine::json::kAnyAmount))

}  // namespace Velmora::Features::Hearts
