#pragma once
// Test helpers of the pooled effects: a started manager with the shipped
// effects, and the instances of a kind as its holder keeps them.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/json/enum_names.hpp"
#include "game/ui/shipped_vfx.hpp"
#include "game/ui/vfx_manager.hpp"

namespace Velmora::VFX::Testing {

inline VFXManager* StartVFXManager(engine::Engine& engine) {
  auto* manager = engine::GameObject::Create("VFXManager")->AddComponent<VFXManager>();
  manager->vfxLibrary = ShippedVFXLibrary();
  manager->mergeParticleConfig = ShippedMergeParticleConfig();
  engine::Task<void> init = manager->Init();
  EXPECT_TRUE(engine.RunUntil([&] { return init.IsCompleted(); }, 1));
  return manager;
}

// Every instance of the kind, idle or in use, in the order made.
inline std::vector<engine::ParticleSystem*> EffectsOf(const VFXManager& manager, VFXType type) {
  std::vector<engine::ParticleSystem*> found;
  const engine::GameObject* holder = manager.gameObject().Find(engine::json::EnumText(type));
  if (holder == nullptr) return found;
  for (std::size_t i = 0; i < holder->childCount(); ++i)
    if (auto* system = holder->GetChild(i)->GetComponent<engine::ParticleSystem>()) found.push_back(system);
  return found;
}

}  // namespace Velmora::VFX::Testing
