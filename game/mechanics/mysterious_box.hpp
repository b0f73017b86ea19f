#pragma once
// MysteriousBox: a box over a car, made of parts (element 0 the base, the
// others plates above it). Each car leaving a cell beside it, and each
// propeller strike, breaks the highest part; the car may move once the base
// has broken and the car has come into view. The box goes back to the
// mechanic pool itself when its last animation ends; a box of no parts hides
// nothing and its car hands it straight back. A box without a car (on a
// wall) breaks for nobody: it hears no neighbour and is no target. Its parts
// are children of its own object (built by its template).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/tasks/task.hpp"
#include "game/level/car_content.hpp"
#include "game/mechanics/mechanic.hpp"
#include "game/mechanics/triggerable.hpp"

namespace Velmora::Gameplay {

class MysteriousBox : public MechanicOf<MysteriousBoxContent>, public ITriggerable {
 public:
  std::vector<engine::GameObject*> breakables;  // set by the template

  int BreakCount() const { return mechanicContent ? mechanicContent->BreakCount : 0; }
  // Breaks still animating.
  int RunningBreaks() const { return runningBreaks_; }

  bool IsBlockingMovement() const override { return BreakCount() > 0; }
  bool IsDone() const override { return BreakCount() <= 0; }
  // Breaks one part; the count has dropped when it returns, the animation runs on.
  void OnNeighborMoved() override;
  // The car was taken while still boxed: every part goes at once.
  void OnCarMoved() override;
  void OnReleaseToPool() override;

  engine::GameObject* TriggerableObject() const override { return &gameObject(); }
  Velmora::Gameplay::TriggerablePriority TriggerablePriority() const override {
    return TriggerablePriority::CanUnlockWithoutOtherMechanic;
  }
  void OnTriggered(Mechanic* triggeringMechanic) override;
  bool CanBeTriggered() const override { return Car() != nullptr && !IsDone(); }

 protected:
  void Init(const std::shared_ptr<MysteriousBoxContent>& content) override;

 private:
  static engine::Task<void> BreakPart(MysteriousBox* box, int index);
  static engine::Task<void> BreakAllParts(MysteriousBox* box);
  // Still this box's life on the same car: not returned to the pool and its
  // car not handed on to another record since `life` began.
  bool Serves(std::uint64_t life) const;
  void ReturnToPool();

  std::uint64_t life_ = 0;
  int runningBreaks_ = 0;
  bool baseBreaking_ = false;
  std::weak_ptr<Velmora::CarContent> boxedCar_;
};

}  // namespace Velmora::Gameplay
