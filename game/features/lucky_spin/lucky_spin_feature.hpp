#pragma once
// The lucky wheel as the app reaches it: its live event, which spawns its
// manager, the popup's template, the home icon, its entries in the event
// flows (at app open, after a win with its tutorial, on the way home) and the
// remote value that overwrites its configuration.

#include "game/features/feature.hpp"

namespace Velmora::Features::LuckySpin {

Feature& LuckySpinFeature();

}  // namespace Velmora::Features::LuckySpin
