#pragma once
// The engine's shared random generator: one seedable stream for the whole
// game (shuffles, random targets, loop-level picks). The Engine seeds it on
// start, so a run with the same seed and inputs repeats itself.

#include <cstdint>

#include "engine/core/math.hpp"

namespace engine {

class Random {
 public:
  static void InitState(std::uint32_t seed);
  // Uniform in [min, max); min when max <= min.
  static int Range(int min, int max);
  // Uniform in [min, max] (both ends included).
  static float Range(float min, float max);
  // Uniform in [0, 1].
  static float value();
  // Uniform over the ball of radius 1 (its inside and surface).
  static Vector3 insideUnitSphere();
};

}  // namespace engine
