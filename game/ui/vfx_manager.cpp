#include "game/ui/vfx_manager.hpp"

#include "engine/core/game_object.hpp"

namespace Velmora::UI {

void VFXParticle::Play() {
  played_ = true;
  playedAt_ = transform().position();
}

VFXParticle* VFXManager::GetParticle(VFXType type) { return Make(type, ContentColor::None); }

VFXParticle* VFXManager::GetMergeParticle(ContentColor color) { return Make(VFXType::Merge, color); }

VFXParticle* VFXManager::Make(VFXType type, ContentColor color) {
  engine::GameObject* holder = engine::GameObject::Create("VFX", &gameObject());
  auto* particle = holder->AddComponent<VFXParticle>();
  particle->Type = type;
  particle->Color = color;
  requests_.push_back({type, color, particle});
  return particle;
}

}  // namespace Velmora::UI
