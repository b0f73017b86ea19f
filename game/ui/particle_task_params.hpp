#pragma once
// What one burst of reward icons is: how many, from where to where, how far
// they pop out, what they show and what to call on the way. Filled by the
// reward particle system's factories and read by a flight task; the
// transforms are the caller's and must outlive the flight.

#include <cstdint>
#include <functional>

#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "kit/data/item_so.hpp"

namespace Velmora::Particles {

struct ParticleTaskParams {
  virtual ~ParticleTaskParams() = default;

  std::int32_t SpawnAmount = 0;
  float SpawnDelay = 0;            // seconds before the whole flight
  float SpawnRandomizeOffset = 0;  // radius of the pop-out around the start
  engine::Vector3 StartPosition{};
  engine::Vector3 EndPosition{};
  std::function<void()> OnTaskStarted;
  std::function<void()> OnTaskCompleted;

 protected:
  ParticleTaskParams() = default;
  ParticleTaskParams(const ParticleTaskParams&) = default;
  ParticleTaskParams& operator=(const ParticleTaskParams&) = default;
};

struct ParticleItemUITaskParams : ParticleTaskParams {
  std::function<void()> OnEachParticleCompleted;  // once per arriving icon
  engine::Transform* ParentTransform = nullptr;   // the icons' parent in flight
  ZIDeroRor::Data::Sprite ItemIcon;
  engine::Vector2 SizeDelta{};
  bool IsShowTextAmount = false;  // two-stage flights only
  std::int32_t TotalValue = 0;    // two-stage flights only
};

}  // namespace Velmora::Particles
