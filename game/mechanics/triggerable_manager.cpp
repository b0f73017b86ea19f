/*
 * Keeps a duplicate-free list of strike targets and draws one at random from the best priority
 * present. Targets that cannot be struck may stay listed; they are skipped at draw time.
 */
#include "game/mechanics/triggerable_manager.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/random.hpp"

namespace Velmora::Gameplay {

bool TriggerableManager::RegisterTriggerable(ITriggerable* triggerable) {
  if (std::find(triggerables_.begin(), triggerables_.end(), triggerable) != triggerables_.end()) return false;
  triggerables_.push_back(triggerable);
  return true;
}

bool TriggerableManager::UnregisterTriggerable(ITriggerable* triggerable) {
  const auto found = std::find(triggerables_.begin(), triggerables_.end(), triggerable);
  if (found == triggerables_.end()) return false;
  triggerables_.erase(found);
  return true;
}

ITriggerable* TriggerableManager::GetTriggerableTarget() const {
  int best = std::numeric_limits<int>::max();
  std::vector<ITriggerable*> candidates;
  for (ITriggerable* triggerable : triggerables_) {
    if (triggerable == nullptr || !triggerable->CanBeTriggered()) continue;
    const int priority = static_cast<int>(triggerable->TriggerablePriority());
    // A lower value discards what was gathered: priorities 1, 1, 0 leave only the third as a
    // candidate.
    if (priority < best) {
      candidates.clear();
      best = priority;
    }
    if (priority == best) candidates.push_back(triggerable);
  }
  // Returns before the draw, so having no candidate uses up no random number and asks for no empty
  // range.
  if (candidates.empty()) return nullptr;
  return candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace Velmora::Gameplay
