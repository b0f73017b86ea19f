/*
 * Extends the creation step of the particle pool so that an effect's own stop triggers its
 * release.
 */
#include "game/ui/vfx_object_pool.hpp"

#include "game/ui/particle_system_callback.hpp"

namespace Velmora::VFX {

engine::ParticleSystem* ParticleSystemPool::OnCreateObject(const engine::Template<engine::ParticleSystem>& original) {
  engine::ParticleSystem* instance = VFXObjectPool::OnCreateObject(original);
  // Makes the system report its stop to the callback component on its object; without it, a
  // finished effect would stay active and never return.
  instance->main.stopAction = engine::ParticleSystemStopAction::Callback;
  auto* callback = instance->gameObject().GetComponent<ParticleSystemCallback>();
  if (callback == nullptr) callback = instance->gameObject().AddComponent<ParticleSystemCallback>();
  // The pool may go before its instances (they are scene objects): hold it
  // weakly.
  callback->RegisterCallback([pool = weak_from_this(), effect = engine::Handle<engine::ParticleSystem>(instance)] {
    const std::shared_ptr<ParticleSystemPool> owner = pool.lock();
    // Either side may be gone by now, so both are checked.
    if (owner && effect) owner->Release(effect.get());
  });
  return instance;
}

}  // namespace Velmora::VFX
