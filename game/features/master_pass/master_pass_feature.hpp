#pragma once
// The season pass as the app reaches it: its panel in the lose and
// quit-warning popups' rows.

#include "game/features/feature.hpp"

namespace Velmora::Features::MasterPass {

Feature& MasterPassFeature();

}  // namespace Velmora::Features::MasterPass
