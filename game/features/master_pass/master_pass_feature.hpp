#pragma once
// The season pass as the app reaches it: its entries in the event flows (its
// final rewards at app open, its start after a win with its tutorial, and on
// the way home) and its panel in the lose and quit-warning popups' rows.

#include "game/features/feature.hpp"

namespace Velmora::Features::MasterPass {

Feature& MasterPassFeature();

}  // namespace Velmora::Features::MasterPass
