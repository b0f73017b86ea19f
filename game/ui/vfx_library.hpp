#pragma once
// The board's pooled effect kinds and the authored library of their
// templates: one engine particle system tree per kind.

#include <cstdint>
#include <vector>

#include "engine/core/template.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/json/enum_names.hpp"

namespace Velmora::VFX {

enum class VFXType : std::int32_t { Merge = 0, BoxPlateBreak = 1, BoxBaseBreak = 2, BlueDoorBreak = 3 };
VELMORA_ENUM_BY_NAME(VFXType, Merge, BoxPlateBreak, BoxBaseBreak, BlueDoorBreak)

struct VFX {
  VFXType Type = VFXType::Merge;
  engine::Template<engine::ParticleSystem> Effect;
};

struct VFXLibrary {
  std::vector<VFX> VFXs;  // one entry per kind

  // The first entry of that kind, or null.
  const VFX* GetVFX(VFXType type) const {
    for (const VFX& entry : VFXs)
      if (entry.Type == type) return &entry;
    return nullptr;
  }
};

}  // namespace Velmora::VFX
