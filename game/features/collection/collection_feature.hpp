#pragma once
// The car-skin collection as the app reaches it: its manager, started after
// the header, the menu bar's unlock level, and its scroll screen's template.

#include "game/features/feature.hpp"

namespace Velmora::Features::Collection {

Feature& CollectionFeature();

}  // namespace Velmora::Features::Collection
