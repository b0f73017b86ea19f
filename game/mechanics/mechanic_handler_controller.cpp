/*
 * Dispatches by run-time class: TriggerMechanic looks for a live handler under the mechanic's
 * typeid and, on a miss, builds one from the factory table that the constructor filled. Keys are
 * exact classes, so a class derived from Key would not find Key's entry. A class without a factory
 * is logged and skipped, not thrown.
 */
#include "game/mechanics/mechanic_handler_controller.hpp"

#include "engine/core/log.hpp"
#include "game/mechanics/key_handler.hpp"
#include "game/mechanics/propeller_handler.hpp"
#include "kit/core/type_name.hpp"

namespace Velmora::Gameplay {

MechanicHandlerController::MechanicHandlerController(GridManager* gridManager) : gridManager_(gridManager) {
  creationActions_[typeid(Key)] = [](GridManager* grid) { return std::make_unique<KeyHandler>(grid); };
  creationActions_[typeid(Propeller)] = [](GridManager* grid) { return std::make_unique<PropellerHandler>(grid); };
}

void MechanicHandlerController::TriggerMechanic(Mechanic* mechanic) {
  if (mechanic == nullptr) return;
  IMechanicHandler* handler = nullptr;
  if (!TryGetOrCreateHandler(mechanic, handler)) {
    engine::Log::Error("No handler found for mechanic type " + type_name_detail::Demangle(typeid(*mechanic)));
    return;
  }
  handler->Handle(mechanic);
}

bool MechanicHandlerController::TryGetOrCreateHandler(Mechanic* mechanic, IMechanicHandler*& handler) {
  const std::type_info& type = typeid(*mechanic);
  if (const auto found = activeHandlers_.find(type); found != activeHandlers_.end()) {
    handler = found->second.get();
    return true;
  }
  auto made = CreateHandler(type);
  // The raw pointer stays valid after the move below, because only ownership passes to the map.
  handler = made.get();
  // A failed creation stores nothing, so the next trigger of that class tries, and logs, again.
  if (!made) return false;
  activeHandlers_[type] = std::move(made);
  return true;
}

std::unique_ptr<IMechanicHandler> MechanicHandlerController::CreateHandler(const std::type_info& mechanicClass) {
  const auto action = creationActions_.find(mechanicClass);
  if (action == creationActions_.end()) {
    engine::Log::Error("No creation action defined for mechanic type " + type_name_detail::Demangle(mechanicClass));
    return nullptr;
  }
  return action->second(gridManager_);
}

}  // namespace Velmora::Gameplay
