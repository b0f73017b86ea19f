#pragma once
// PropellerHandler: the work of a fired propeller. The target is chosen when
// the propeller's car leaves (the registry's draw); the propeller flies to it
// (or off the board, to (100, 100, 0), with none), strikes it on landing and
// goes back to the mechanic pool. Keeps no state between triggers.

#include "engine/core/math.hpp"
#include "game/mechanics/mechanic_handler.hpp"
#include "game/mechanics/propeller.hpp"

namespace Velmora::Gameplay {

class GridManager;

class PropellerHandler : public MechanicHandler<Propeller> {
 public:
  static constexpr engine::Vector3 kNoTargetDestination{100, 100, 0};
  explicit PropellerHandler(GridManager* gridManager) : gridManager_(gridManager) {}

  float moveTime = 0.8f;

 protected:
  void Trigger(Propeller* propeller) override;

 private:
  GridManager* gridManager_;
};

}  // namespace Velmora::Gameplay
