#pragma once
// Propeller: rides on a car; when its car drives away it fires, and its
// handler flies it to a target of the propeller-target registry and strikes
// it. The animator is a stand-in: its object, an enabled flag and the state
// it was last asked to play ("Idle", "Rotate"). Sprites and animator are
// children of the propeller's object, built by its template.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/sprite_renderer.hpp"
#include "game/mechanics/mechanic.hpp"

namespace Velmora::Gameplay {

class Propeller : public MechanicOf<PropellerContent> {
 public:
  static constexpr const char* kBoardLayer = "Car";
  static constexpr const char* kFlightLayer = "Top";

  engine::GameObject* animator = nullptr;
  std::vector<engine::SpriteRenderer*> spriteRenderers;
  bool animatorEnabled = false;
  std::string animationState;

  bool IsTriggered() const { return isTriggered_; }

  // Fires its car's trigger event with itself.
  void OnCarMoved() override;
  void OnNeighborMoved() override {}
  bool IsDone() const override { return isTriggered_; }
  void SetSpriteLayer(bool onTop);
  void PlayRotateAnimation() { Play("Rotate"); }
  void OnReleaseToPool() override;

 protected:
  void Init(const std::shared_ptr<PropellerContent>& content) override;
  void OnDestroy() override;

 private:
  void Play(const std::string& state);

  bool isTriggered_ = false;
};

}  // namespace Velmora::Gameplay
