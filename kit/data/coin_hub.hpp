#pragma once
// ICoinHubUpdater: the kit's side of the header's counters, the widgets that
// show how much of one item the player holds. A counter raises
// OnCoinHubUpdaterSpawned when it is created; the user data manager, once it
// has started, binds each new counter to its item changes and shows it the
// current Coin amount. The counters themselves are the game's (game/ui), so
// the kit knows them only through this interface. Main thread only.

#include <cstdint>

#include "kit/core/multicast_event.hpp"

namespace ZIDeroRor::Data {

class UserDataManager;

class ICoinHubUpdater {
 public:
  // Raised with each new counter.
  static inline MulticastEvent<ICoinHubUpdater*> OnCoinHubUpdaterSpawned;

  virtual ~ICoinHubUpdater() = default;
  // Follow the manager's item changes from now on (until the counter goes).
  virtual void BindDependencies(UserDataManager* manager) = 0;
  // Show this amount of the counter's own item.
  virtual void UpdateQuantity(std::int32_t amount) = 0;
};

}  // namespace ZIDeroRor::Data
