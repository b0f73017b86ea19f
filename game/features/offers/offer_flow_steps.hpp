#pragma once
// The offers' steps in the event flows: the flag action of an offer (Start,
// Show, then ShowWithCondition when the flow's condition holds) and the
// after-win entry of the remove-ads bundle with the win interstitial.

#include "engine/tasks/task.hpp"
#include "game/features/flow_entry.hpp"
#include "game/features/offers/offer_controller.hpp"

namespace Velmora::Features::Offers {

// The offer's flag action; true.
engine::Task<bool> ExecuteActionFlagOffer(EventFlow::EventFlowInfo info, OfferType type, bool fromInit,
                                          bool passedSpecificCondition);
// Starts the offer when its rules allow, then waits a frame.
engine::Task<void> HandleOffer_TryStart(OfferType type, bool fromInit);
// Shows the offer's popup when it allows; only a shown popup is followed by
// the 300 ms input block. True.
engine::Task<bool> HandleOffer_TryShow(OfferType type);

// The player has not removed the ads and the current level is one of the
// game configuration's bundle levels.
bool IsRemoveAdsBundleDueAfterWin();
// The after-win entry of the remove-ads bundle (flags ignored): when the
// level qualifies, the bundle popup, followed by the win interstitial
// ("popup") when the player closes it without taking the bundle; otherwise
// the win interstitial ("PopupWin"). False.
engine::Task<bool> OnWin_HandleOfferRemoveAdsBundle();

}  // namespace Velmora::Features::Offers
