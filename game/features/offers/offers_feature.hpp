#pragma once
// The offers as the app reaches them: their controller with the shipped
// offers ("Config/OfferList", each a remove-ads bundle with its home icon),
// started after the shop and its pause; their popups and icon templates;
// the home screen's icon holder; the banner strip's close button, which opens
// the bundle popup; and the bundle's entries in the event flows (after a win
// it leads to the win interstitial).

#include "engine/core/game_object.hpp"
#include "game/features/feature.hpp"

namespace Velmora::Features::Offers {

class OfferController;

// The controller under `parent` with the shipped offers.
OfferController* CreateOfferController(engine::GameObject* parent);

Feature& OffersFeature();

}  // namespace Velmora::Features::Offers
