#pragma once
// Routes a fired mechanic to the handler of its run-time class, making each
// handler on first use and keeping it (owned here) for every later trigger.

#include <functional>
#include <map>
#include <memory>
#include <typeindex>

#include "game/mechanics/mechanic_handler.hpp"

namespace Velmora::Gameplay {

class GridManager;

class MechanicHandlerController {
 public:
  using CreationAction = std::function<std::unique_ptr<IMechanicHandler>(GridManager*)>;

  explicit MechanicHandlerController(GridManager* gridManager);

  void TriggerMechanic(Mechanic* mechanic);
  bool TryGetOrCreateHandler(Mechanic* mechanic, IMechanicHandler*& handler);

 private:
  std::unique_ptr<IMechanicHandler> CreateHandler(const std::type_info& mechanicClass);

  std::map<std::type_index, CreationAction> creationActions_;
  std::map<std::type_index, std::unique_ptr<IMechanicHandler>> activeHandlers_;
  GridManager* gridManager_;
};

}  // namespace Velmora::Gameplay
