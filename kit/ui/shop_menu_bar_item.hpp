#pragma once
// ShopMenuBarItem: the shop tab of the menu bar, with a badge while the free
// pack can be claimed. From its start it hears the free pack: available shows
// the badge, claimed hides it; it stops hearing when it goes. The badge
// starts as authored. The pack is the shop manager's.

#include "engine/core/game_object.hpp"
#include "kit/services/shop_free_pack.hpp"
#include "kit/services/shop_manager.hpp"
#include "kit/ui/menu_bar_item.hpp"

class ShopMenuBarItem : public ZIDeroRor::UI::MenuBarItem {
 public:
  engine::Handle<engine::GameObject> notifyGO;
  ShopFreePack* pack = nullptr;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  MulticastEvent<>::HandlerId availableHandler_ = 0;
  MulticastEvent<>::HandlerId claimedHandler_ = 0;
  engine::Handle<ShopManager> shop_;
};
