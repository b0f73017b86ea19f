#pragma once
// ITriggerable: something a propeller can strike (a mysterious box, a
// break-count lane blocker, a locked area). The registry holds plain
// pointers; a target leaves it before it goes.

#include "engine/core/game_object.hpp"

namespace Velmora::Gameplay {

class Mechanic;

// The lowest value is struck first.
enum class TriggerablePriority { CannotUnlockWithoutOtherMechanic = 0, CanUnlockWithoutOtherMechanic = 1 };

class ITriggerable {
 public:
  virtual ~ITriggerable() = default;
  virtual engine::GameObject* TriggerableObject() const = 0;
  virtual Velmora::Gameplay::TriggerablePriority TriggerablePriority() const = 0;
  virtual void OnTriggered(Mechanic* triggeringMechanic) = 0;
  virtual bool CanBeTriggered() const = 0;
};

}  // namespace Velmora::Gameplay
