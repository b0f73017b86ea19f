#pragma once
// The engine's shared random generator: one seedable stream for the whole
// game (shuffles, random targets, loop-level picks). The Engine seeds it on
// start, so a run with the same seed and inputs repeats itself; the game then
// reseeds it from its install's seed (InstallSeed) mixed with the start count,
// so installs draw apart and a restart does not replay the last run's draws.

#include <cstdint>
#include <optional>

#include "engine/core/math.hpp"

namespace engine {

class Random {
 public:
  static void InitState(std::uint32_t seed);
  // One stream per (seed, start): the same pair gives the same draws, any
  // other pair another stream.
  static void InitState(std::uint32_t seed, std::uint32_t start);

  // The seed a new install keeps: the chosen one (ChooseInstallSeed), else
  // one drawn from the system's entropy source (never 0, which records keep
  // for "none drawn yet").
  static std::uint32_t NewInstallSeed();
  // A seed every install takes instead of its own (a script's `--seed N`);
  // none: each install keeps what it drew.
  static void ChooseInstallSeed(std::optional<std::uint32_t> seed);
  static std::optional<std::uint32_t> ChosenInstallSeed();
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
