/*
 * Builds the shipped effect templates and the table of merge colours. Each template holds a
 * function that creates the effect's objects under a given parent when it is instantiated, so
 * nothing is created while the library is being filled. Three effects are a single particle
 * system; the merge effect is a root with six child layers, which its MergeParticle component
 * refers to. The colour table derives a full row of tints from one base colour per content colour.
 */
#include "game/ui/shipped_vfx.hpp"

#include <string>

#include "engine/core/game_object.hpp"

namespace Velmora::VFX {

namespace {

engine::ParticleSystem* AddSystem(engine::GameObject& object, float duration) {
  auto* system = object.AddComponent<engine::ParticleSystem>();
  system->main.duration = duration;
  return system;
}

// The name and duration are captured by value, because the function runs long after this call has
// returned. The same name serves the template and the object it creates.
engine::Template<engine::ParticleSystem> Burst(std::string name, float duration) {
  return {name, [name, duration](engine::GameObject* parent) {
            return AddSystem(*engine::GameObject::Create(name, parent), duration);
          }};
}

// The merge puff: a root system over its six tinted layers, all within the
// root's time.
engine::Template<engine::ParticleSystem> MergePuff() {
  return {"MergeVFX", [](engine::GameObject* parent) {
            engine::GameObject* root = engine::GameObject::Create("MergeVFX", parent);
            engine::ParticleSystem* system = AddSystem(*root, 1.0f);
            auto* merge = root->AddComponent<MergeParticle>();
            auto layer = [root](const char* name, float duration) {
              return AddSystem(*engine::GameObject::Create(name, root), duration);
            };
            // No layer lasts longer than the root's 1.0 s; the glitter stars just fill it. A
            // longer layer would still be running when the root system, which is the one returned,
            // has finished.
            merge->circleSoftParticle = layer("CircleSoft", 0.6f);
            merge->smallStarParticle = layer("SmallStar", 0.9f);
            merge->glowParticle = layer("Glow", 0.5f);
            merge->glitterStarParticle = layer("GlitterStar", 1.0f);
            merge->smallShineParticle = layer("SmallShine", 0.7f);
            merge->anticipationParticle = layer("Anticipation", 0.3f);
            return system;
          }};
}

// Derives the tints of one colour by mixing towards white. Red {0.93, 0.22, 0.24} gives a light
// tone of about {0.965, 0.61, 0.62}, and the fifth entry goes half the remaining way, to about
// {0.98, 0.81, 0.81}. The values fill MergeParticleColorSetting by position, so their order must
// follow its fields.
MergeParticleColorSetting Row(ContentColor color, engine::Color base) {
  const engine::Color light = engine::Color::Lerp(base, engine::Color::white(), 0.5f);
  return {color,
          base.WithAlpha(0.6f),
          light,
          base.WithAlpha(0.8f),
          engine::Color::Lerp(light, engine::Color::white(), 0.5f),
          light.WithAlpha(0.9f),
          base};
}

}  // namespace

// Each call builds a new library; callers share it read-only through the pointer to const.
std::shared_ptr<const VFXLibrary> ShippedVFXLibrary() {
  auto library = std::make_shared<VFXLibrary>();
  library->VFXs = {{VFXType::Merge, MergePuff()},
                   {VFXType::BoxPlateBreak, Burst("BoxPlateBreakVFX", 0.8f)},
                   {VFXType::BoxBaseBreak, Burst("BoxBaseBreakVFX", 0.8f)},
                   {VFXType::BlueDoorBreak, Burst("BlueDoorBreakVFX", 1.0f)}};
  return library;
}

std::shared_ptr<const MergeParticleConfig> ShippedMergeParticleConfig() {
  auto config = std::make_shared<MergeParticleConfig>();
  // One row for each colour named here. A new content colour needs its own row, as nothing fills
  // in for a missing one here.
  config->ColorSettings = {
      Row(ContentColor::Red, {0.93f, 0.22f, 0.24f}),      Row(ContentColor::Green, {0.30f, 0.80f, 0.33f}),
      Row(ContentColor::Blue, {0.22f, 0.52f, 0.96f}),     Row(ContentColor::Yellow, {0.99f, 0.84f, 0.20f}),
      Row(ContentColor::Purple, {0.62f, 0.35f, 0.90f}),   Row(ContentColor::Pink, {0.98f, 0.52f, 0.78f}),
      Row(ContentColor::Orange, {0.98f, 0.58f, 0.18f}),   Row(ContentColor::Brown, {0.58f, 0.38f, 0.22f}),
      Row(ContentColor::DarkBlue, {0.13f, 0.22f, 0.60f}), Row(ContentColor::Cyan, {0.25f, 0.86f, 0.92f}),
  };
  return config;
}

}  // namespace Velmora::VFX
