#pragma once
// HubUpdater: the base of the hub counters, template widgets that show how
// much of one item the player holds (an amount label and an optional button,
// both found under the counter's own object when it is made unless authored).
// The subscription a counter makes is undone through UnsubscribeEventHandler
// when the counter is destroyed, so nothing calls a destroyed counter.

#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphics.hpp"
#include "kit/data/item.hpp"

namespace Velmora::UI {

enum class HubType { Coin = 10, Heart = 20, Piggy = 30 };

struct HubTypeComparer {
  bool operator()(HubType a, HubType b) const { return a == b; }
  std::size_t operator()(HubType type) const { return static_cast<std::size_t>(type); }
};

class HubUpdater : public engine::Component {
 public:
  HubType Type = HubType::Coin;
  ZIDeroRor::Data::ItemType HubItemType = ZIDeroRor::Data::ItemType::Coin;
  engine::Handle<engine::Text> amountTxt;
  engine::Handle<engine::Button> interactBtn;
  std::function<void()> UnsubscribeEventHandler;

  void SetInteractable(bool toggle);
  void SetQuantity(const std::string& value);
  virtual void OnClickInteractButton() = 0;

 protected:
  void Awake() override;
  void OnDestroy() override;
  // Undoes the current subscription, if any.
  void Unsubscribe();
};

}  // namespace Velmora::UI
