#pragma once
// The offers as the app reaches them: their controller, started after the shop
// and its pause. Their flow entries are the event-flow manager's (a win's
// remove-ads bundle leads to the win interstitial).

#include "game/features/feature.hpp"

namespace Velmora::Features::Offers {

Feature& OffersFeature();

}  // namespace Velmora::Features::Offers
