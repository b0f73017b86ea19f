#pragma once
// The typed haptic presets every feature plays.

#include <cstdint>

namespace ZIDeroRor {

enum class HapticType : std::int32_t { SELECTION = 0, LIGHT = 1, MEDIUM = 2, HEAVY = 3, SUCCESS = 4, WARNING = 5, FAIL = 6 };

enum class HapticIntensityDir : std::int32_t { Flat = 0, Ascending = 1, Descending = 2 };

}  // namespace ZIDeroRor
