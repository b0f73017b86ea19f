/*
 * Shows the player's amount of one item type as currency text, refreshed by the data manager's
 * item updates once BindDependencies has been called.
 */
#include "game/ui/coin_hub_updater.hpp"

#include "engine/core/object.hpp"
#include "kit/core/string_extensions.hpp"
#include "kit/data/user_data_manager.hpp"

namespace Velmora::UI {

using ZIDeroRor::Data::ItemType;
using ZIDeroRor::Data::UserDataManager;

void CoinHubUpdater::Awake() {
  HubUpdater::Awake();
  // Set before the spawn event, so its listeners see a hub that already has its type.
  Type = HubType::Coin;
  OnCoinHubUpdaterSpawned.Invoke(this);
}

void CoinHubUpdater::BindDependencies(UserDataManager* manager) {
  // Drops the earlier binding, so binding again does not leave two handlers.
  Unsubscribe();
  using Handler = Listener<void(ItemType, std::int32_t)>;
  // The cast picks the two-argument overload; the bare name would be ambiguous.
  const Handler handler(this, static_cast<void (CoinHubUpdater::*)(ItemType, std::int32_t)>(
                                  &CoinHubUpdater::UpdateQuantity));
  manager->OnItemDataUpdated.Add(handler);
  // The manager may go first; then there is nothing to undo.
  UnsubscribeEventHandler = [owner = engine::Handle<UserDataManager>(manager), handler] {
    if (UserDataManager* alive = owner.get()) alive->OnItemDataUpdated.Remove(handler);
  };
}

void CoinHubUpdater::UpdateQuantity(std::int32_t amount) { UpdateQuantity(HubItemType, amount); }

void CoinHubUpdater::UpdateQuantity(ItemType type, std::int32_t amount) {
  if (type == HubItemType) SetQuantity(StringExtensions::ToCurrencyString(amount));
}

}  // namespace Velmora::UI
