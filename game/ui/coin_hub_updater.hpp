#pragma once
// CoinHubUpdater: a counter widget that shows how much of its item the player
// holds. It announces itself when created (the kit's counter event); the user
// data manager binds it to its item changes, and the binding is undone when
// the counter is destroyed.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "kit/data/coin_hub.hpp"
#include "kit/data/item.hpp"

namespace Velmora::UI {

class CoinHubUpdater : public engine::Component, public ZIDeroRor::Data::ICoinHubUpdater {
 public:
  ZIDeroRor::Data::ItemType HubItemType = ZIDeroRor::Data::ItemType::Coin;
  std::string amountTxt;  // the counter's text
  std::function<void()> UnsubscribeEventHandler;

  void BindDependencies(ZIDeroRor::Data::UserDataManager* manager) override;
  void UpdateQuantity(std::int32_t amount) override;
  // Shows the amount, currency formatted, when `type` is the counter's own.
  void UpdateQuantity(ZIDeroRor::Data::ItemType type, std::int32_t amount);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Velmora::UI
