#pragma once
// HeartConfig: the lives' numbers, loaded by the asset key "HeartConfig" and
// overwritten from the remote key "lives_config".

#include "engine/json/fields.hpp"
#include "engine/json/ranges.hpp"
#include "kit/data/qd_config_asset.hpp"

namespace Velmora::Features::Hearts {

class HeartConfig : public ZIDeroRor::QDUtilities::QDConfigAssetOf<HeartConfig> {
 public:
  int HeartNumber = 5;            // the normal maximum
  int TimeRefreshInMinutes = 30;  // until one missing life comes back
  int CoinsPerHeart = 15;         // the coin price of one missing life
};
VELMORA_FIELDS(HeartConfig, HeartNumber, TimeRefreshInMinutes, CoinsPerHeart)
// A week between lives at most; a price, never a payment.
VELMORA_RANGES(HeartConfig, (HeartNumber, 1, 100), (TimeRefreshInMinutes, 1, 10080), (CoinsPerHeart, 0, 1000000))

}  // namespace Velmora::Features::Hearts
