#pragma once
// Something that closes edges between neighbouring cells for the path search
// (lane blockers, the locked-area manager).

#include <vector>

#include "game/gameplay/blocked_movement.hpp"

namespace Velmora::Gameplay::PathFinding {

class IMovementBlockable {
 public:
  virtual ~IMovementBlockable() = default;
  // The edges it closes; null when it has none. Owned by the implementer.
  virtual const std::vector<BlockedMovement>* BlockedMovements() const = 0;
  virtual bool IsBlocking() const = 0;
};

}  // namespace Velmora::Gameplay::PathFinding
