/*
 * Keeps a map from effect kind to pool, filled by OnInited and looked up by each take and return.
 * GetMergeParticle goes through GetParticle, so a missing merge pool logs a warning from the
 * lookup and then an error of its own. Effects that stop go straight to their pool and don't pass
 * through ReleaseParticle.
 */
#include "game/ui/vfx_manager.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/tasks/awaitables.hpp"

namespace Velmora::VFX {

namespace {
std::string NoPool(VFXType type) { return "VFX pool for type " + engine::json::EnumText(type) + " not found!"; }
}  // namespace

engine::Task<void> VFXManager::OnInited() {
  particlePool.clear();
  if (vfxLibrary)
    for (const VFX& entry : vfxLibrary->VFXs) {
      if (particlePool.contains(entry.Type)) {
        engine::Log::Error("VFX library lists " + engine::json::EnumText(entry.Type) +
                           " more than once; its first entry is kept");
        continue;
      }
      engine::Transform* holder = CreatePoolParent(entry.Type);
      // Shared ownership is required: the pool hands each instance a weak pointer to itself, which
      // would be empty for a pool not held by a shared_ptr, and stopped effects would then never
      // return.
      particlePool[entry.Type] = std::make_shared<ParticleSystemPool>(
          entry.Effect, &holder->gameObject(), nullptr, nullptr, nullptr, nullptr, kPoolCapacity, kPoolMaxIdle);
    }
  co_await engine::Yield();
}

engine::ParticleSystem* VFXManager::GetParticle(VFXType type) {
  const auto found = particlePool.find(type);
  if (found == particlePool.end()) {
    engine::Log::Warning(NoPool(type));
    return nullptr;
  }
  return found->second->Get();
}

engine::ParticleSystem* VFXManager::GetMergeParticle(ContentColor color) {
  const MergeParticleColorSetting* setting =
      mergeParticleConfig ? mergeParticleConfig->GetColorSetting(color) : nullptr;
  // The colour is checked before anything is taken, because a taken instance is already active and
  // returns by stopping; one taken and then dropped here would stay active, unplayed.
  if (setting == nullptr) {
    engine::Log::Error("No color setting found for color " + engine::json::EnumText(color));
    return nullptr;
  }
  engine::ParticleSystem* particle = GetParticle(VFXType::Merge);
  if (particle == nullptr) {
    engine::Log::Error("Cannot get particle from pool");
    return nullptr;
  }
  if (auto* merge = particle->gameObject().GetComponent<MergeParticle>()) merge->SetColor(*setting);
  return particle;
}

void VFXManager::ReleaseParticle(VFXType type, engine::ParticleSystem* particle) {
  if (particle == nullptr) return;
  const auto found = particlePool.find(type);
  if (found == particlePool.end()) {
    engine::Log::Warning(NoPool(type));
    engine::Destroy(&particle->gameObject());
    return;
  }
  found->second->Release(particle);
}

engine::Transform* VFXManager::CreatePoolParent(VFXType type) {
  engine::GameObject* holder = engine::GameObject::Create(engine::json::EnumText(type));
  holder->SetParent(&gameObject(), true);
  return &holder->transform();
}

}  // namespace Velmora::VFX
