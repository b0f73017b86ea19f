/*
 * Moves a multiplier one step up or down the MultiplierSteps list, matching it by exact value and
 * staying put at either end.
 */
#include "game/features/good_delivery/goods_delivery_config.hpp"

#include <algorithm>

namespace Velmora::Features::GoodDelivery {

int GoodsDeliveryConfig::GetNextMultiplier(int cur) const {
  const auto found = std::find(MultiplierSteps.begin(), MultiplierSteps.end(), cur);
  if (found == MultiplierSteps.end()) return 1;
  // With the default steps, 10 gives 25 and 100 stays 100.
  return found + 1 == MultiplierSteps.end() ? cur : *(found + 1);
}

int GoodsDeliveryConfig::GetPrevMultiplier(int cur) const {
  const auto found = std::find(MultiplierSteps.begin(), MultiplierSteps.end(), cur);
  if (found == MultiplierSteps.end()) return 1;
  return found == MultiplierSteps.begin() ? cur : *(found - 1);
}

}  // namespace Velmora::Features::GoodDelivery
