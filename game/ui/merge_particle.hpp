#pragma once
// The merge effect's tint: a colour table with one row per car colour, and
// the component on the effect's template that holds its six systems and
// sets their start colours from a row.

#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/fx/particle_system.hpp"
#include "game/level/level_enums.hpp"

namespace Velmora::VFX {

struct MergeParticleColorSetting {
  ContentColor Colors = ContentColor::None;  // one colour
  engine::Color CirCleSoftColor;
  engine::Color SmallStarColor;
  engine::Color GlowColor;
  engine::Color GlitterStarColor;
  engine::Color SmallShineColor;
  engine::Color AnticipationColor;
};

struct MergeParticleConfig {
  std::vector<MergeParticleColorSetting> ColorSettings;

  // The first row of that colour, or null.
  const MergeParticleColorSetting* GetColorSetting(ContentColor color) const {
    for (const MergeParticleColorSetting& setting : ColorSettings)
      if (setting.Colors == color) return &setting;
    return nullptr;
  }
};

class MergeParticle : public engine::Component {
 public:
  engine::ParticleSystem* circleSoftParticle = nullptr;
  engine::ParticleSystem* smallStarParticle = nullptr;
  engine::ParticleSystem* glowParticle = nullptr;
  engine::ParticleSystem* glitterStarParticle = nullptr;
  engine::ParticleSystem* smallShineParticle = nullptr;
  engine::ParticleSystem* anticipationParticle = nullptr;

  void SetColor(const MergeParticleColorSetting& setting);
};

}  // namespace Velmora::VFX
