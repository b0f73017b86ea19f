#pragma once
// GoodsDeliveryConfig: the good delivery's multiplier steps (the resource
// "Config/GoodsDeliveryConfig"), overwritten from the remote key
// "good_delivery_config".

#include <string_view>
#include <vector>

#include "engine/json/fields.hpp"
#include "kit/data/qd_config_asset.hpp"

namespace Velmora::Features::GoodDelivery {

class GoodsDeliveryConfig : public ZIDeroRor::QDUtilities::QDConfigAssetOf<GoodsDeliveryConfig> {
 public:
  static constexpr std::string_view kResourcePath = "Config/GoodsDeliveryConfig";

  std::vector<int> MultiplierSteps{1, 5, 10, 25, 100};
};
VELMORA_FIELDS(GoodsDeliveryConfig, MultiplierSteps)

}  // namespace Velmora::Features::GoodDelivery
