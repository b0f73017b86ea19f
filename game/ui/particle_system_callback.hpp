#pragma once
// ParticleSystemCallback: raises onParticleSystemStopped when the particle
// system of its object reports its stop (a system with stop action Callback).

#include <functional>

#include "engine/core/component.hpp"
#include "engine/fx/particle_system.hpp"
#include "kit/core/multicast_event.hpp"

namespace Velmora::VFX {

class ParticleSystemCallback : public engine::Component, public engine::IParticleSystemStoppedHandler {
 public:
  MulticastEvent<> onParticleSystemStopped;

  void RegisterCallback(std::function<void()> callback) { onParticleSystemStopped.Add(std::move(callback)); }
  void OnParticleSystemStopped() override { onParticleSystemStopped.Invoke(); }
};

}  // namespace Velmora::VFX
