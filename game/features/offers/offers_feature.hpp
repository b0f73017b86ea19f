#pragma once
// The offers as the app reaches them: their controller, started after the shop
// and its pause, and the remove-ads bundle's entries in the event flows (after
// a win it leads to the win interstitial).

#include "game/features/feature.hpp"

namespace Velmora::Features::Offers {

Feature& OffersFeature();

}  // namespace Velmora::Features::Offers
