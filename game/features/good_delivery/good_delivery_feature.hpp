#pragma once
// The good delivery as the app reaches it: its manager, its after-win entry,
// its panel in every lose-progress row; a won level adds to its progress
// through the level run's win progress event while it runs.

#include <memory>

#include "game/features/feature.hpp"

namespace Velmora::Features::GoodDelivery {

class GoodDeliveryTimeBasedEvent;

// The live event with its home icon; its config and record are taken from the
// scene's manager when it starts.
std::unique_ptr<GoodDeliveryTimeBasedEvent> CreateGoodDeliveryEvent();

Feature& GoodDeliveryFeature();

}  // namespace Velmora::Features::GoodDelivery
