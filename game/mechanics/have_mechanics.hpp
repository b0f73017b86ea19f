#pragma once
// IHaveMechanics: a holder of mechanics (a car, a wall cell). The path search
// reads it for blocked edges. The holder owns its list; the mechanics are
// pooled objects it took and gives back.

#include <vector>

#include "game/level/level_enums.hpp"
#include "game/mechanics/mechanic.hpp"

namespace Velmora::Gameplay {

class IHaveMechanics {
 public:
  virtual ~IHaveMechanics() = default;
  // A copy of the holder's mechanics in its order; empty when it has none.
  virtual std::vector<Mechanic*> Mechanics() const = 0;
  virtual void SetMechanics(std::vector<Mechanic*> mechanics) = 0;

  // The first present mechanic of `type` that is a T.
  template <class T>
  bool TryGetMechanic(Velmora::MechanicType type, T*& mechanic) const {
    mechanic = nullptr;
    for (Mechanic* entry : Mechanics()) {
      if (entry == nullptr || entry->MechanicType() != type) continue;
      if (auto* typed = dynamic_cast<T*>(entry)) {
        mechanic = typed;
        return true;
      }
    }
    return false;
  }
};

}  // namespace Velmora::Gameplay
