#pragma once
// The car-skin collection as the app reaches it: its manager, started after
// the header.

#include "game/features/feature.hpp"

namespace Velmora::Features::Collection {

Feature& CollectionFeature();

}  // namespace Velmora::Features::Collection
