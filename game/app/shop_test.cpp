// The shop as the app builds it: the shipped catalogue on the shop tab, the
// grant path behind its cards, the free pack and the tab's badge, and the
// header it shows on the strip and over a level.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>

#include "engine/ui/text_view.hpp"
#include "game/app/boot_test_support.hpp"
#include "game/app/popups.hpp"
#include "game/features/shop/popup_package_rewards.hpp"
#include "game/features/shop/scroll_screen_shop.hpp"
#include "game/gameplay/game_manager.hpp"
#include "game/ui/game_header_view.hpp"
#include "kit/services/shop_manager.hpp"
#include "tests/support/loopback_server.hpp"

namespace Velmora::App::Testing {
namespace {

using Features::Shop::PopupPackageRewards;
using Features::Shop::ScrollScreenShop;
using UI::Header::GameHeaderView;
using ZIDeroRor::Data::ItemType;
using ZIDeroRor::Data::UserDataManager;
using ZIDeroRor::UI::BaseUIManager;

class ShopInAppTest : public AppSessionFixture {
 protected:
  ScrollScreenShop* Shop() const { return BaseUIManager::Instance()->GetExistScrollScreen<ScrollScreenShop>(); }
  bool ViewHas(const std::string& line) const {
    const std::vector<std::string> lines = engine::UI::TextView();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(line) != std::string::npos; });
  }
  void Click(const std::string& name, double seconds = 1) {
    const engine::UI::ClickResult result = engine::UI::Click(name);
    ASSERT_TRUE(result) << result.reason;
    engine->RunFor(seconds);
  }
  const UI::Header::GameHeaderSettings& HeaderShown() const { return GameHeaderView::Instance()->HeaderSettingsStack.back(); }
  int Coins() const { return UserDataManager::Instance()->GetAmountItem(ItemType::Coin); }
};

TEST_F(ShopInAppTest, TheShopTabListsTheCatalogueAndACardPaysThroughTheGrantPathIntoTheHeader) {
  ReopenHomeAt(5);
  Click("ShopTab");
  ScrollScreenShop* shop = Shop();
  ASSERT_FALSE(shop->IsHide());
  EXPECT_EQ(HeaderShown(), shop->HeaderSettings()) << "the strip's shop header: coins and lives";
  EXPECT_FALSE(HeaderShown().EnableInteraction);
  const std::pair<const char*, const char*> sections[] = {{"RemoveAds", "RemoveAdsPacks"}, {"StarterPack", "BundlePacks"},
                                                          {"MegaBundle", "BundlePacks"}, {"Coins1000", "CoinPacks"}};
  for (const auto& [id, section] : sections) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(shop->Cards().contains(id));
    EXPECT_EQ(shop->Cards().at(id)->gameObject().parent()->name(), section);
    EXPECT_TRUE(ViewHas(std::string(id) + "Button [Get] tap"));
  }

  Click("Coins1000Button");
  EXPECT_EQ(Coins(), 1000);
  auto* rewards = BaseUIManager::Instance()->GetExistPopup<PopupPackageRewards>();
  ASSERT_NE(rewards, nullptr);
  EXPECT_FALSE(rewards->IsHide());
  EXPECT_TRUE(ViewHas("Amount \"1000\""));
  EXPECT_TRUE(ViewHas("Coins \"0\"")) << "the header counts when the popup goes";
  Click("CloseButton", 1.5);
  EXPECT_TRUE(rewards->IsHide());
  EXPECT_TRUE(ViewHas("Coins \"1000\""));
  EXPECT_TRUE(ViewHas("Coins1000Button [Get] tap")) << "a coin pack can be taken again";
}

TEST_F(ShopInAppTest, AOneTimeBundleGoesAwayAndRemoveAdsLooksOwned) {
  ReopenHomeAt(5);
  Click("ShopTab");
  Click("StarterPackButton");
  Click("CloseButton");
  ScrollScreenShop* shop = Shop();
  EXPECT_FALSE(shop->Cards().at("StarterPack")->gameObject().activeSelf());
  EXPECT_TRUE(ShopManager::Instance()->HasStarterPackage());
  EXPECT_EQ(UserDataManager::Instance()->GetAmountItem(ItemType::Magnet), 2);

  Click("RemoveAdsButton");
  EXPECT_TRUE(UserDataManager::Instance()->IsRemoveAds());
  EXPECT_TRUE(ViewHas("RemoveAdsButton [Owned] refused"));

  // The next run builds its cards from the saved record: the bundle stays away.
  StartSession();
  RunUntilOpened();
  engine->RunFor(0.5);
  EXPECT_FALSE(Shop()->Cards().contains("StarterPack"));
  EXPECT_FALSE(Shop()->Cards().at("RemoveAds")->takeButton->interactable);
}

TEST_F(ShopInAppTest, OverALevelTheShopShowsCloseShopWhichGivesTheLevelBack) {
  ReopenHomeAt(5);
  Click("Play", 2);
  ASSERT_TRUE(Gameplay::GameManager::Instance()->IsEnterGame());
  Click("ExtraSlotButton");
  const UI::Header::GameHeaderSettings popupHeader = HeaderShown();
  Click("UseCoinButton");
  ScrollScreenShop* shop = Shop();
  ASSERT_TRUE(shop->IsShowOverlay()) << "too few coins: the shop over the level";
  EXPECT_EQ(HeaderShown(), shop->InGameHeaderSettings());
  EXPECT_TRUE(ViewHas("CloseShopButton [Close] tap"));
  EXPECT_TRUE(ViewHas("Coins1000Button [Get] tap"));

  Click("CloseShopButton");
  EXPECT_TRUE(shop->IsHide());
  EXPECT_FALSE(shop->IsShowOverlay());
  EXPECT_EQ(HeaderShown(), popupHeader) << "the header the shop was opened over";
  EXPECT_FALSE(ViewHas("CloseShopButton"));
  EXPECT_FALSE(BaseUIManager::Instance()->GetExistScreen<ScreenInGame>()->IsHide());
  EXPECT_TRUE(Gameplay::GameManager::Instance()->IsEnterGame());
}

TEST_F(ShopInAppTest, TheShopTabsBadgeShowsWhileTheFreePackCanBeClaimed) {
  LoopbackServer service;
  service.server().Get("/api/timezone/zone", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(R"({"currentLocalTime":"2026-12-27T06:30:00"})", "application/json");
  });
  service.Start();
  ReopenHomeAt(5);
  setenv("VELMORA_TIME_SERVICE_URL", service.BaseUrl().c_str(), 1);
  engine::Settings::Reload();
  StartSession();
  RunUntilOpened();
  ASSERT_TRUE(engine->RunUntil([] { return RealTimeUtility::HasFetched(); }, 10));
  engine->RunFor(1.5);
  EXPECT_TRUE(ViewHas("FreePackBadge <badge_free>"));

  Click("ShopTab");
  EXPECT_TRUE(ViewHas("FreePackButton [Free] tap"));
  Click("FreePackButton", 3);
  EXPECT_EQ(Coins(), 20);
  EXPECT_FALSE(ViewHas("FreePackBadge"));
  EXPECT_TRUE(ViewHas("FreePackButton [03h 59m] refused"));
}

}  // namespace
}  // namespace Velmora::App::Testing
