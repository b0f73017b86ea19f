#pragma once
// The piggy bank as the app reaches it: its manager, its popup's template,
// its entries in the event flows, its icon on the win popup; a won level
// fills it through the level run's win progress event.

#include "game/features/feature.hpp"

namespace Velmora::Features::PiggyBank {

Feature& PiggyBankFeature();

}  // namespace Velmora::Features::PiggyBank
