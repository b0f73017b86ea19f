/*
 * Treats an effect as a clock: Play starts it, Update adds game time, and Halt is the one place
 * that ends it, whether through its duration, Stop or deactivation. Halt clears playing_ before it
 * calls a handler, so a handler that stops or deactivates the same system finds nothing left to
 * halt and causes no second report.
 */
#include "engine/fx/particle_system.hpp"

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/time/time.hpp"

namespace engine {

template <typename Action>
void ParticleSystem::ForTree(bool withChildren, Action action) {
  if (!withChildren) {
    action(*this);
    return;
  }
  for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true)) action(*system);
}

void ParticleSystem::Play(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& system) {
    if (system.playing_) return;
    system.playing_ = true;
    system.time_ = 0;
  });
}

void ParticleSystem::Stop(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& system) { system.Halt(true); });
}

void ParticleSystem::Clear(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& system) { system.time_ = 0; });
}

void ParticleSystem::Update() {
  if (!playing_) return;
  time_ += Time::deltaTime();
  // time_ keeps the value it reached, possibly a little past the duration, until the next Play or
  // Clear.
  if (!main.loop && time_ >= main.duration) Halt(true);
}

void ParticleSystem::OnDisable() { Halt(false); }

void ParticleSystem::Halt(bool report) {
  if (!playing_) return;
  playing_ = false;
  if (!report || main.stopAction != ParticleSystemStopAction::Callback) return;
  // A handler may release or destroy this object: take the list first.
  std::vector<Handle<Component>> handlers;
  for (Component* component : gameObject().GetComponents<Component>())
    if (dynamic_cast<IParticleSystemStoppedHandler*>(component) != nullptr) handlers.emplace_back(component);
  // An earlier handler may have destroyed a later one, so each handle is resolved just before its
  // call. The try sits inside the loop so that one handler's exception does not keep the others
  // from hearing.
  for (const Handle<Component>& handler : handlers) {
    Component* alive = handler.get();
    if (alive == nullptr) continue;
    try {
      dynamic_cast<IParticleSystemStoppedHandler*>(alive)->OnParticleSystemStopped();
    } catch (...) {
      Log::Exception(std::current_exception());
    }
  }
}

}  // namespace engine
