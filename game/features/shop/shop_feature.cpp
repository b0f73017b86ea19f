/*
 * Creates the shop manager with its shipped configuration and connects the shop to the rest of the
 * game. CreateShopManager puts ShopAssets and ShopManager on one object, and the manager then
 * points into the assets. The adapter registers the templates and fills the ShopAccess hooks,
 * through which other code opens or closes the shop, reads its visuals or adds the settings cards.
 */
#include "game/features/shop/shop_feature.hpp"

#include "engine/io/config_resource.hpp"
#include "game/features/shop/popup_package_rewards.hpp"
#include "game/features/shop/scroll_screen_shop.hpp"
#include "game/features/shop/settings_packages_controller.hpp"
#include "game/features/shop/shop_templates.hpp"
#include "game/ui/shop_access.hpp"
#include "kit/data/shipped_config.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::Features::Shop {

// Looks beside the manager on each call and caches nothing, so the answer follows the manager's
// lifetime.
ShopAssets* ShopAssets::Existing() {
  return ShopManager::HasInstance() ? ShopManager::Instance()->gameObject().GetComponent<ShopAssets>() : nullptr;
}

const ShopSO* ShopAssets::Visuals() {
  const ShopAssets* assets = Existing();
  return assets != nullptr ? &assets->shopSO : nullptr;
}

void ShopAssets::LoadShipped() {
  if (std::optional<ShopCatalogue> shipped = ShopCatalogue::Load()) catalogue = std::move(*shipped);
  remote = ShippedConfig<ShopPackageRemoteConfig>();
  freePack = ShippedConfig<ShopFreePack>();
  // shopSO is assigned whole, its ItemSO included, so the item catalogue has to be loaded after
  // it. A load that gives nothing leaves the current value in place.
  if (std::optional<ShopSO> visuals = engine::LoadConfigResource<ShopSO>(kShopSOResource, "ShopSO")) shopSO = std::move(*visuals);
  if (std::optional<ZIDeroRor::Data::ItemSO> items =
          engine::LoadConfigResource<ZIDeroRor::Data::ItemSO>(kItemCatalogueResource, "ShopSO"))
    shopSO.ItemSO = std::move(*items);
}

ShopManager* CreateShopManager(engine::GameObject* parent) {
  engine::GameObject* object = engine::GameObject::Create("ShopManager", parent);
  auto* assets = object->AddComponent<ShopAssets>();
  assets->LoadShipped();
  auto* shop = object->AddComponent<ShopManager>();
  // The manager gets raw pointers to the configuration, the remote record and the free pack, so
  // the assets must be loaded before this and must outlive their use.
  shop->shopConfig = &assets->catalogue.config;
  shop->starterPackage = assets->catalogue.starterPackage;
  shop->shopPackageRemoteConfig = assets->remote.get();
  shop->shopFreePack = assets->freePack.get();
  shop->gameHooks.showPackageRewards = &PopupPackageRewards::ShowAndWait;
  return shop;
}

namespace {

using ZIDeroRor::UI::BaseUIManager;

class Adapter : public Feature {
 public:
  std::string_view Name() const override { return "Shop"; }
  void CreateManagers(FeatureSetup& setup) override { CreateShopManager(setup.managers); }
  BootStep StartStep() const override { return BootStep::AfterBoot13; }
  engine::Task<void> Start() override { return AwaitInit<ShopManager>(); }
  void RegisterTemplates() override {
    RegisterShopTemplates();
    UI::ShopAccess::Open = [](bool overLevel) {
      BaseUIManager* ui = BaseUIManager::Existing();
      if (ui == nullptr) return;
      if (overLevel)
        ui->ViewScrollScreenAsIndividualView<ScrollScreenShop>({}).Forget();
      else
        ui->ShowScrollScreen<ScrollScreenShop>({}, true, {});
    };
    UI::ShopAccess::Visuals = &ShopAssets::Visuals;
    UI::ShopAccess::InitSettingsPackages = [](engine::GameObject* popup) {
      engine::GameObject* packages = engine::GameObject::CreateUI("SettingsPackages", popup);
      auto* controller = packages->AddComponent<SettingsPackagesController>();
      controller->packageParent = packages;
      // Parent and visuals go in before Init, which builds the cards at once if the shop is ready.
      controller->shopSO = ShopAssets::Visuals();
      controller->Init();
    };
    UI::ShopAccess::Close = [] {
      BaseUIManager* ui = BaseUIManager::Existing();
      // Does nothing when there is no UI manager or it returns no shop screen.
      if (auto* shop = ui != nullptr ? ui->GetExistScrollScreen<ScrollScreenShop>() : nullptr) shop->Hide();
    };
  }
};

}  // namespace

Feature& ShopFeature() {
  static Adapter adapter;
  return adapter;
}

}  // namespace Velmora::Features::Shop
