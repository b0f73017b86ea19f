#pragma once
// CoinHubUpdater: a counter widget that shows how much of its item the player
// holds. It announces itself when created; the user data manager binds it to
// its item changes, and the binding is undone when the counter is destroyed.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/data/item.hpp"

namespace ZIDeroRor::Data {
class UserDataManager;
}

namespace Velmora::UI {

class CoinHubUpdater : public engine::Component {
 public:
  // Raised with each new counter.
  static inline MulticastEvent<CoinHubUpdater*> OnCoinHubUpdaterSpawned;

  ZIDeroRor::Data::ItemType HubItemType = ZIDeroRor::Data::ItemType::Coin;
  std::string amountTxt;  // the counter's text
  std::function<void()> UnsubscribeEventHandler;

  void BindDependencies(ZIDeroRor::Data::UserDataManager* manager);
  void UpdateQuantity(std::int32_t amount);
  // Shows the amount, currency formatted, when `type` is the counter's own.
  void UpdateQuantity(ZIDeroRor::Data::ItemType type, std::int32_t amount);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Velmora::UI
