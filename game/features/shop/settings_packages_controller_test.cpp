// The settings popup's package cards: built once the shop's lists are
// ready, inactive packages left out, an owned remove-ads package "Owned".
#include "game/features/shop/settings_packages_controller.hpp"

#include <gtest/gtest.h>

#include "engine/core/template.hpp"
#include "game/features/shop/shop_templates.hpp"
#include "kit/services/shop_test_support.hpp"

namespace Velmora::Features::Shop {
namespace {

using ZIDeroRor::Data::ItemType;

// Makes a package with a single reward of amount 1. The card name has to be one that
// RegisterShopTemplates registers, since the controller builds the card from it.
template <class Kind>
std::shared_ptr<Kind> Package(const std::string& id, const char* card, ItemType type, bool active = true) {
  auto package = std::make_shared<Kind>();
  package->Config.PackageId = id;
  package->Config.Rewards = {{type, 1}};
  package->Config.IsActive = active;
  package->ShopCardTemplate = card;
  return package;
}

class SettingsPackagesTest : public ShopSessionFixture {
 protected:
  // The templates are registered before a controller can build. The third package is inactive, so
  // three entries should give two cards.
  SettingsPackagesTest() {
    RegisterShopTemplates();
    config.SettingPackages = {Package<ShopRemoveAdsPackage>("NoAds", "UIShopRemoveAdsPackage", ItemType::RemoveAds),
                              Package<ShopCoinPackage>("Coins", "UIShopCoinPackage", ItemType::Coin),
                              Package<ShopCoinPackage>("Off", "UIShopCoinPackage", ItemType::Coin, false)};
  }
  // The template registry is shared by the whole process, so it is emptied to keep these templates
  // out of the next test.
  ~SettingsPackagesTest() override { engine::Templates::Clear(); }

  SettingsPackagesController* Controller() {
    auto* controller = engine::GameObject::Create("Settings")->AddComponent<SettingsPackagesController>();
    // Set before Init, which builds the cards right away when the shop is ready.
    controller->packageParent = &controller->gameObject();
    controller->Init();
    return controller;
  }
};

TEST_F(SettingsPackagesTest, CardsAreBuiltOnceTheListsAreReadyAndAnOwnedRemoveAdsPackageReadsOwned) {
  SettingsPackagesController* early = Controller();
  EXPECT_TRUE(early->Cards().empty()) << "the shop has not started";
  StartSession();
  // These two cards come from the ready handler that the first Init registered, with no further
  // call on the controller.
  ASSERT_EQ(early->Cards().size(), 2u);
  EXPECT_FALSE(early->Cards().contains("Off"));
  EXPECT_TRUE(early->Cards().at("NoAds")->takeButton->interactable);

  // The controller sets states when it builds, so ownership added now is checked on a second
  // controller built afterwards.
  shop->userShop->AddOwnedPackage("NoAds");
  SettingsPackagesController* later = Controller();
  EXPECT_FALSE(later->Cards().at("NoAds")->takeButton->interactable);
  EXPECT_EQ(later->Cards().at("NoAds")->takeButtonText->text, "Owned");
  EXPECT_TRUE(later->Cards().at("Coins")->takeButton->interactable);
}

}  // namespace
}  // namespace Velmora::Features::Shop
