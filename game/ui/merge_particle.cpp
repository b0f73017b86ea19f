/*
 * Tints the merge effect by copying one colour row into the start colours of its six particle
 * systems.
 */
#include "game/ui/merge_particle.hpp"

namespace Velmora::VFX {

namespace {
void SetStartColor(engine::ParticleSystem* system, engine::Color color) {
  if (system != nullptr) system->main.startColor = color;
}
}  // namespace

// The row's own Colors key is not checked, so the caller picks the row; systems left null are
// skipped.
void MergeParticle::SetColor(const MergeParticleColorSetting& setting) {
  SetStartColor(circleSoftParticle, setting.CirCleSoftColor);
  SetStartColor(smallStarParticle, setting.SmallStarColor);
  SetStartColor(glowParticle, setting.GlowColor);
  SetStartColor(glitterStarParticle, setting.GlitterStarColor);
  SetStartColor(smallShineParticle, setting.SmallShineColor);
  SetStartColor(anticipationParticle, setting.AnticipationColor);
}

}  // namespace Velmora::VFX
