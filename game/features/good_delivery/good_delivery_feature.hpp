#pragma once
// The good delivery as the app reaches it: its manager, its after-win entry,
// its panel in every lose-progress row; a won level adds to its progress
// through the level run's win progress event while it runs.

#include "game/features/feature.hpp"

namespace Velmora::Features::GoodDelivery {

Feature& GoodDeliveryFeature();

}  // namespace Velmora::Features::GoodDelivery
