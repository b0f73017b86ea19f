#pragma once
// The shop in the app: its adapter in the feature list (its manager, its
// templates, and the shop's screen and card visuals as the rest of the game
// reaches them), its manager made with the shipped configuration (the
// catalogue "Config/ShopConfig"; the shared instances of the free pack
// "Config/ShopFreePack" and of the remote record "package_config" it matches,
// which the remote values overwrite) and the card visuals ("Config/ShopSO"
// with the item catalogue), all held by ShopAssets beside the manager for the
// run; the rewards popup is the grant path's. A resource that is missing or
// does not read is logged and the shop runs on an empty catalogue or the
// code's values.

#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "game/features/feature.hpp"
#include "kit/services/shop_catalogue.hpp"
#include "kit/services/shop_free_pack.hpp"
#include "kit/services/shop_manager.hpp"
#include "kit/services/shop_package_remote_config.hpp"
#include "kit/ui/shop_so.hpp"

namespace Velmora::Features::Shop {

class ShopAssets : public engine::Component {
 public:
  static constexpr const char* kShopSOResource = "Config/ShopSO";
  static constexpr const char* kItemCatalogueResource = "Config/ItemSO";

  ShopCatalogue catalogue;
  std::shared_ptr<ShopPackageRemoteConfig> remote;
  std::shared_ptr<ShopFreePack> freePack;
  ShopSO shopSO;

  // The assets beside the running shop manager, or null.
  static ShopAssets* Existing();
  // The card visuals of the running shop, or null.
  static const ShopSO* Visuals();

  void LoadShipped();
};

// The shop manager under `parent`, with its assets and its rewards popup.
ShopManager* CreateShopManager(engine::GameObject* parent);

Feature& ShopFeature();

}  // namespace Velmora::Features::Shop
