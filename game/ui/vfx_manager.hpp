#pragma once
// VFXManager: the pooled particle effects of the board (merge puffs, box and
// door breaks). For now each request makes a VFXParticle under the manager
// and remembers what was asked; the pools, the per-colour tints of the merge
// effect and the particle systems themselves come with the effects work.
// The manager owns the effects it hands out (they are its children); the
// caller places and plays them and keeps no pointer across frames.

#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "game/level/level_enums.hpp"
#include "kit/core/singleton_component.hpp"

namespace Velmora::UI {

enum class VFXType : std::int32_t { Merge = 0, BoxPlateBreak = 1, BoxBaseBreak = 2, BlueDoorBreak = 3 };

// One effect handed out by the manager; Play records where it played.
class VFXParticle : public engine::Component {
 public:
  VFXType Type = VFXType::Merge;
  ContentColor Color = ContentColor::None;  // merge effects only

  void Play();
  bool IsPlayed() const { return played_; }
  engine::Vector3 PlayedAt() const { return playedAt_; }

 private:
  bool played_ = false;
  engine::Vector3 playedAt_{};
};

class VFXManager : public SingletonComponent<VFXManager> {
 public:
  struct Request {
    VFXType Type = VFXType::Merge;
    ContentColor Color = ContentColor::None;
    VFXParticle* Given = nullptr;
  };

  // An effect of that type for the caller to place and play.
  VFXParticle* GetParticle(VFXType type);
  // The merge effect of that colour; the caller moves it and plays it.
  VFXParticle* GetMergeParticle(ContentColor color);

  const std::vector<Request>& Requests() const { return requests_; }

 private:
  VFXParticle* Make(VFXType type, ContentColor color);
  std::vector<Request> requests_;
};

}  // namespace Velmora::UI
