#pragma once
// The offers' templates: the remove-ads bundle popup (its two reward columns
// and take buttons "RemoveAdsBundleButton" and "RemoveAdsBundleWithCoinButton"),
// the remove-ads pack popup, and the home icon of an offer ("OfferIconButton"
// with its countdown "OfferTimer").

#include "engine/core/template.hpp"
#include "game/features/offers/ingame_offer_icon.hpp"

namespace Velmora::Features::Offers {

void RegisterOfferTemplates();
engine::Template<IngameOfferIcon> OfferIconTemplate();

}  // namespace Velmora::Features::Offers
