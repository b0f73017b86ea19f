/*
 * Checks the catalogue as shipped and as built from a small asset written in the test. The first
 * test loads the real resource, so a change to the shop's package ids or their order must be
 * matched here. The second passes faulty entries to FromAsset and looks for the messages in the
 * fixture's log.
 */
#include "kit/services/shop_catalogue.hpp"

#include <gtest/gtest.h>

#include "engine/json/json.hpp"
#include "tests/support/engine_fixture.hpp"

namespace {

using ZIDeroRor::Data::ItemType;

// Gives the ids in list order, so one comparison checks the content, order and length of a list.
std::vector<std::string> Ids(const ShopPackageList& list) {
  std::vector<std::string> ids;
  for (const auto& package : list) ids.push_back(package->Config.PackageId);
  return ids;
}

class ShopCatalogueTest : public EngineFixture {};

TEST_F(ShopCatalogueTest, TheShippedCatalogueSellsRemoveAdsBundlesADailyBundleAWeekCoinsAndALosePackage) {
  const std::optional<ShopCatalogue> shipped = ShopCatalogue::Load();
  // An assertion and not an expectation, because the lines below dereference the result.
  ASSERT_TRUE(shipped.has_value());
  const ShopConfig& config = shipped->config;
  EXPECT_EQ(Ids(config.ShopPackages),
            (std::vector<std::string>{"RemoveAds", "StarterPack", "BoosterBundle", "MegaBundle", "DailyMonday",
                                      "DailyTuesday", "DailyWednesday", "DailyThursday", "DailyFriday", "DailySaturday",
                                      "DailySunday", "Coins1000", "Coins5000", "Coins12000"}));
  for (int order = 2; order <= 8; ++order) {
    // Four packages come before the daily ones, so Monday with Order 2 sits at index 4 and Sunday
    // with Order 8 at index 10.
    const auto* daily = dynamic_cast<const ShopBundlePackage*>(config.ShopPackages[order + 2].get());
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(daily->type, UIPackageType::Daily);
    EXPECT_EQ(daily->Config.Order, order) << "a daily bundle's Order is its weekday, Monday 2 to Sunday 8";
  }
  EXPECT_EQ(config.GetRemoveAdsPackage(), config.ShopPackages[0]);
  EXPECT_NE(dynamic_cast<ShopRemoveAdsPackage*>(config.ShopPackages[0].get()), nullptr);
  for (const auto& package : config.ShopPackages) {
    SCOPED_TRACE(package->Config.PackageId);
    EXPECT_FALSE(package->ShopCardTemplate.empty());
    EXPECT_FALSE(package->Config.Rewards.empty());
    // The id prefix, the class and IsCoinPack must agree for every package, so a coin pack whose
    // id does not start with "Coins" fails here.
    const bool coins = package->Config.PackageId.starts_with("Coins");
    EXPECT_EQ(dynamic_cast<ShopCoinPackage*>(package.get()) != nullptr, coins);
    EXPECT_EQ(package->Config.IsCoinPack(), coins);
  }
  ASSERT_NE(shipped->starterPackage, nullptr);
  EXPECT_EQ(shipped->starterPackage, config.ShopPackages[1]) << "the starter is the shop list's own bundle";
  EXPECT_TRUE(shipped->starterPackage->Config.OneTime);
  EXPECT_EQ(Ids(config.LosePackages), std::vector<std::string>{"RescuePack"});
  EXPECT_FALSE(config.LosePackages[0]->LoseCardTemplate.empty());
  EXPECT_FALSE(config.defaultShopCoinPackage->ShopCardTemplate.empty());
  EXPECT_EQ(config.defaultShopBundlePackage->type, UIPackageType::Bundle);
}

TEST_F(ShopCatalogueTest, APackageOfAnUnknownKindAndAStarterThatIsNoBundleAreLoggedAndLeftOut) {
  ShopConfigAsset asset;
  // The JSON names no default templates, so these keep the kinds that ShopConfigAsset gives them.
  // The starter id points at C, which is in the list but is a coin package.
  engine::json::utility::FromJsonOverwrite(R"({"ShopPackages":[
      {"Kind":"Coin","Config":{"PackageId":"C","Rewards":[{"Type":1,"Amount":5}]}},
      {"Kind":"Chest","Config":{"PackageId":"X"}},
      {"Kind":"Bundle","Color":3,"Config":{"PackageId":"B"}}],
    "StarterPackageId":"C"})",
                                           asset);
  const ShopCatalogue catalogue = ShopCatalogue::FromAsset(asset);
  // Dropping X moves B from index 2 to index 1, which is where its colour is read below.
  EXPECT_EQ(Ids(catalogue.config.ShopPackages), (std::vector<std::string>{"C", "B"}));
  EXPECT_TRUE(log.ContainsPart("the package X has the unknown kind 'Chest'"));
  EXPECT_EQ(dynamic_cast<ShopBundlePackage*>(catalogue.config.ShopPackages[1].get())->Color, 3);
  // C is found but fails the cast to a bundle, so the starter stays null and the message names the
  // id.
  EXPECT_EQ(catalogue.starterPackage, nullptr);
  EXPECT_TRUE(log.ContainsPart("the starter package C is no bundle of the shop list"));
}

}  // namespace
