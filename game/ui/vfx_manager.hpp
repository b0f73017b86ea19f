#pragma once
// VFXManager: the board's pooled particle effects (merge puffs, box and door
// breaks). Start-up builds one pool per kind of the library, each under a
// holder object of its own named after the kind; an effect is taken from its
// pool (an idle instance, or a new one), placed and played by the caller, and
// goes back to its pool by itself when it stops. Nothing is made in advance.
// The merge effect is tinted from the colour table first; a colour the table
// lacks gives no effect and takes nothing from the pool. A kind listed twice
// in the library is reported and its first entry kept. The manager owns its
// pools; the instances are its children's children.

#include <map>
#include <memory>

#include "engine/core/transform.hpp"
#include "engine/fx/particle_system.hpp"
#include "game/level/level_enums.hpp"
#include "game/ui/merge_particle.hpp"
#include "game/ui/vfx_library.hpp"
#include "game/ui/vfx_object_pool.hpp"
#include "kit/core/singleton_component.hpp"

namespace Velmora::VFX {

class VFXManager : public SingletonComponent<VFXManager> {
 public:
  static constexpr int kPoolCapacity = 10;
  static constexpr int kPoolMaxIdle = 100;

  std::map<VFXType, std::shared_ptr<ParticleSystemPool>> particlePool;
  std::shared_ptr<const VFXLibrary> vfxLibrary;
  std::shared_ptr<const MergeParticleConfig> mergeParticleConfig;

  // An active instance under the kind's holder, or null (logged) when the
  // kind has no pool.
  engine::ParticleSystem* GetParticle(VFXType type);
  // The merge effect tinted to `color`, or null (logged).
  engine::ParticleSystem* GetMergeParticle(ContentColor color);
  // Back to the kind's pool; destroyed when the kind has no pool.
  void ReleaseParticle(VFXType type, engine::ParticleSystem* particle);
  // A new empty child named after the kind.
  engine::Transform* CreatePoolParent(VFXType type);

 protected:
  engine::Task<void> OnInited() override;
};

}  // namespace Velmora::VFX
