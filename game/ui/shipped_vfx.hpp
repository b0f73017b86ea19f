#pragma once
// The effects the game ships: the templates of the four board effects (each
// stops by itself) and the merge effect's colour table, one row per car
// colour.

#include <memory>

#include "game/ui/merge_particle.hpp"
#include "game/ui/vfx_library.hpp"

namespace Velmora::VFX {

std::shared_ptr<const VFXLibrary> ShippedVFXLibrary();
std::shared_ptr<const MergeParticleConfig> ShippedMergeParticleConfig();

}  // namespace Velmora::VFX
