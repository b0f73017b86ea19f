#pragma once
// The lives as the app reaches them: their manager, started after "[BOOT] 10",
// the refill popup's template, the life every level left unwon takes, and the
// refill popup when no life is left for a start.

#include "game/features/feature.hpp"

namespace Velmora::Features::Hearts {

Feature& HeartsFeature();

}  // namespace Velmora::Features::Hearts
