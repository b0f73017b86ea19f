#pragma once
// The lucky wheel as the app reaches it: its entries in the event flows (at
// app open, after a win with its tutorial, and on the way home) and the remote
// value that overwrites its configuration. Its manager, wheel and popup come
// with the lucky spin feature.

#include "game/features/feature.hpp"

namespace Velmora::Features::LuckySpin {

Feature& LuckySpinFeature();

}  // namespace Velmora::Features::LuckySpin
