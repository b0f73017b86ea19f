#pragma once
// Why a level was lost.

#include <cstdint>

namespace Velmora::Gameplay {

enum class LoseReason : std::int32_t { None = 0, LaneBlockerDeadEnd = 1, NoMoreParkingSlot = 2 };

}  // namespace Velmora::Gameplay
