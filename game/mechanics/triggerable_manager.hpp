#pragma once
// The propeller targets of the running level, compared by identity. Holds
// plain pointers it does not own.

#include <algorithm>
#include <vector>

#include "game/mechanics/triggerable.hpp"

namespace Velmora::Gameplay {

class TriggerableManager {
 public:
  // False when it was already registered.
  bool RegisterTriggerable(ITriggerable* triggerable);
  // False when it was not registered.
  bool UnregisterTriggerable(ITriggerable* triggerable);
  void Clear() { triggerables_.clear(); }
  // A random one among those of the lowest priority that can still be struck.
  ITriggerable* GetTriggerableTarget() const;
  std::size_t Count() const { return triggerables_.size(); }
  bool Contains(const ITriggerable* triggerable) const {
    return std::find(triggerables_.begin(), triggerables_.end(), triggerable) != triggerables_.end();
  }

 private:
  std::vector<ITriggerable*> triggerables_;  // registration order keeps draws repeatable
};

}  // namespace Velmora::Gameplay
