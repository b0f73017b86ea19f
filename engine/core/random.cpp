#include "engine/core/random.hpp"

#include <random>

namespace engine {
namespace {
std::mt19937& Generator() {
  static std::mt19937 generator(0);
  return generator;
}
std::optional<std::uint32_t> g_chosenInstallSeed;
}  // namespace

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

void Random::InitState(std::uint32_t seed, std::uint32_t start) {
  std::seed_seq mixed{seed, start};
  Generator().seed(mixed);
}

std::uint32_t Random::NewInstallSeed() {
  if (g_chosenInstallSeed) return *g_chosenInstallSeed;
  // Not the game's generator: installs must draw apart.
  std::random_device source;
  for (;;)
    if (const std::uint32_t seed = source(); seed != 0) return seed;
}

void Random::ChooseInstallSeed(std::optional<std::uint32_t> seed) { g_chosenInstallSeed = seed; }
std::optional<std::uint32_t> Random::ChosenInstallSeed() { return g_chosenInstallSeed; }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Our own reduction, not std::uniform_int_distribution, so the sequence is
  // the same with every standard library.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  const std::uint64_t draw = (static_cast<std::uint64_t>(Generator()()) << 32) | Generator()();
  return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

float Random::value() { return static_cast<float>(Generator()() / static_cast<double>(0xFFFFFFFFu)); }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

Vector3 Random::insideUnitSphere() {
  // Points of the enclosing cube drawn until one falls in the ball.
  for (;;) {
    const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1) return p;
  }
}

}  // namespace engine
