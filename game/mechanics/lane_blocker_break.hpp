#pragma once
// LaneBlockerBreak: a lane gate that stays as its level record sets it until
// its break count, lowered in that record by every merge and every propeller
// strike, reaches 0; then it opens for good. A propeller target of the
// highest priority.

#include <string>
#include <vector>

#include "game/mechanics/lane_blocker.hpp"
#include "game/mechanics/triggerable.hpp"

namespace Velmora::Gameplay {

class LaneBlockerBreak : public LaneBlockerOf<LaneBlockerBreakContent>, public ITriggerable {
 public:
  engine::GameObject* breakCount = nullptr;  // the count's label, punched on each count
  std::string breakCountText;                // what the label shows

  int BreakCount() const { return mechanicContent ? mechanicContent->BreakCount : 0; }
  void OnMergeCars(const std::vector<Velmora::Gameplay::Car*>& mergedCars);
  void Trigger(int count);
  void OnReleaseToPool() override;

  engine::GameObject* TriggerableObject() const override { return &gameObject(); }
  Velmora::Gameplay::TriggerablePriority TriggerablePriority() const override {
    return TriggerablePriority::CannotUnlockWithoutOtherMechanic;
  }
  void OnTriggered(Mechanic* triggeringMechanic) override;
  bool CanBeTriggered() const override { return BreakCount() > 0; }

 protected:
  void Init(const std::shared_ptr<LaneBlockerBreakContent>& content) override;
  void OnDestroy() override;

 private:
  void ShowCount();
  void Unsubscribe();

  bool subscribed_ = false;
};

}  // namespace Velmora::Gameplay
