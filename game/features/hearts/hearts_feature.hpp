#pragma once
// The lives as the app reaches them: their manager, started after "[BOOT] 10",
// and the refill popup's template.

#include "game/features/feature.hpp"

namespace Velmora::Features::Hearts {

Feature& HeartsFeature();

}  // namespace Velmora::Features::Hearts
