#pragma once
// CoinHubUpdater: the coin counter. It announces itself when created (the
// kit's counter event); the user data manager binds it to its item changes
// and shows it the current amount. Binding again replaces the earlier
// binding, and the binding is undone when the counter is destroyed.

#include <cstdint>

#include "game/ui/hub_updater.hpp"
#include "kit/data/coin_hub.hpp"

namespace Velmora::UI {

class CoinHubUpdater : public HubUpdater, public ZIDeroRor::Data::ICoinHubUpdater {
 public:
  void BindDependencies(ZIDeroRor::Data::UserDataManager* manager) override;
  void UpdateQuantity(std::int32_t amount) override;
  // Shows the amount, currency formatted, when `type` is the counter's own.
  void UpdateQuantity(ZIDeroRor::Data::ItemType type, std::int32_t amount);
  void OnClickInteractButton() override {}

 protected:
  void Awake() override;
};

}  // namespace Velmora::UI
