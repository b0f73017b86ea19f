// The shop and the economy as the app builds them: the shipped catalogue on
// the shop tab, the grant path behind its cards, the daily bundle, the free
// pack, its card and the tab's badge, the header the shop shows on the strip
// and over a level, the piggy bank's event, home icon and opening, and the
// remove-ads bundles behind the banner strip's close button.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>

#include "engine/io/settings.hpp"
#include "engine/time/device_clock.hpp"
#include "engine/ui/text_view.hpp"
#include "game/app/app_scenes.hpp"
#include "game/app/boot_test_support.hpp"
#include "game/app/popups.hpp"
#include "game/features/offers/popup_remove_ads_bundle.hpp"
#include "game/features/piggy_bank/piggy_bank_manager.hpp"
#include "game/features/profile/profile_manager.hpp"
#include "game/features/shop/popup_package_rewards.hpp"
#include "game/features/shop/scroll_screen_shop.hpp"
#include "game/gameplay/game_manager.hpp"
#include "game/gameplay/gameplay_scene.hpp"
#include "game/gameplay/level_events.hpp"
#include "game/ui/game_header_view.hpp"
#include "kit/services/shop_manager.hpp"
#include "kit/ui/banner_ad_container.hpp"
#include "tests/support/loopback_server.hpp"

namespace Velmora::App::Testing {
namespace {

using Features::Shop::PopupPackageRewards;
using Features::Shop::ScrollScreenShop;
using UI::Header::GameHeaderView;
using ZIDeroRor::Data::ItemType;
using ZIDeroRor::Data::UserDataManager;
using ZIDeroRor::UI::BaseUIManager;

// Runs the shop in the booted app on a clock the tests set by hand, so that daily offers and
// countdowns do not depend on the machine's time.
class ShopInAppTest : public AppSessionFixture {
 protected:
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();

  // Installed in the constructor, before a test opens its first session, so the app reads this
  // clock from its start.
  ShopInAppTest() { engine::DeviceClock::SetCurrent(clock); }
  ~ShopInAppTest() override {
    // The session ends while the manual clock is still installed; the other order would let the
    // app shut down on a different clock.
    EndSession();
    engine::DeviceClock::SetCurrent(nullptr);
  }
  // A player at level 5 whose next session reads its time from `service`.
  void ReopenHomeWithServedTime(LoopbackServer& service) {
    // The route is added before the server starts, so the app's first request already finds it.
    service.server().Get("/api/timezone/zone", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(R"({"currentLocalTime":"2026-12-27T06:30:00"})", "application/json");
    });
    service.Start();
    // This first session puts the player at level 5 in the saved record. The one started below
    // reads that record again, this time with the service's address in its settings.
    ReopenHomeAt(5);
    // Must come before the reload, which is when the settings pick the address up, and the reload
    // before StartSession.
    setenv("VELMORA_TIME_SERVICE_URL", service.BaseUrl().c_str(), 1);
    engine::Settings::Reload();
    StartSession();
    RunUntilOpened();
    // Waits for the served time to arrive before home is used, since the free pack tests rely on
    // it.
    ASSERT_TRUE(engine->RunUntil([] { return RealTimeUtility::HasFetched(); }, 10));
    RunUntilHomeTakesInput();
  }
  // Gives the first line containing `part`, or an empty string; the tests use it to show the
  // button's real text when a check fails.
  std::string ViewLine(const std::string& part) const {
    for (const std::string& line : engine::UI::TextView())
      if (line.find(part) != std::string::npos) return line;
    return "";
  }
  // Looked up on each call because a new session builds a new shop; a pointer kept across
  // StartSession would be stale.
  ScrollScreenShop* Shop() const { return BaseUIManager::Instance()->GetExistScrollScreen<ScrollScreenShop>(); }
  bool ViewHas(const std::string& line) const {
    const std::vector<std::string> lines = engine::UI::TextView();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(line) != std::string::npos; });
  }
  // Clicks by object name and then lets the app run. Passing 0 seconds lets a test look at the
  // view before more time goes by, and a refused click fails with its reason.
  void Click(const std::string& name, double seconds = 1) {
    const engine::UI::ClickResult result = engine::UI::Click(name);
    ASSERT_TRUE(result) << name << ": " << result.reason;
    engine->RunFor(seconds);
  }
  // The last entry of the stack is the header in view. This is a reference into the stack, so a
  // test that needs the value after another header is shown has to copy it.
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
  // Pairs each card with the name of the parent it must sit under; two bundles share one section.
  const std::pair<const char*, const char*> sections[] = {{"RemoveAds", "RemoveAdsPacks"}, {"StarterPack", "BundlePacks"},
                                                          {"MegaBundle", "BundlePacks"}, {"Coins1000", "CoinPacks"}};
  for (const auto& [id, section] : sections) {
    SCOPED_TRACE(id);
    // Asserted first because at() on the next line throws for a missing key.
    ASSERT_TRUE(shop->Cards().contains(id));
    EXPECT_EQ(shop->Cards().at(id)->gameObject().parent()->name(), section);
    EXPECT_TRUE(ViewHas(std::string(id) + "Button [Get] tap"));
  }

  Click("Coins1000Button");
  // An exact total, not a difference: the player starts this test with no coins.
  EXPECT_EQ(Coins(), 1000);
  auto* rewards = BaseUIManager::Instance()->GetExistPopup<PopupPackageRewards>();
  ASSERT_NE(rewards, nullptr);
  EXPECT_FALSE(rewards->IsHide());
  EXPECT_TRUE(ViewHas("Amount \"1000\""));
  EXPECT_TRUE(ViewHas("Coins \"1000\"")) << "the header follows the record at once";
  // Runs longer than the default second before the header is read again, so the total is checked
  // after the popup has gone as well as at once.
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
  // Within the session the card stays in the map and is only switched off; after the restart below
  // it is not built at all.
  EXPECT_FALSE(shop->Cards().at("StarterPack")->gameObject().activeSelf());
  EXPECT_TRUE(ShopManager::Instance()->HasStarterPackage());
  EXPECT_EQ(UserDataManager::Instance()->GetAmountItem(ItemType::Magnet), 2);

  Click("RemoveAdsButton");
  EXPECT_TRUE(UserDataManager::Instance()->IsRemoveAds());
  // "refused" in the view means that the button is shown but takes no tap, the counterpart of
  // "tap".
  EXPECT_TRUE(ViewHas("RemoveAdsButton [Owned] refused"));

  // The next run builds its cards from the saved record: the bundle stays away.
  StartSession();
  RunUntilOpened();
  engine->RunFor(0.5);
  // Shop() is called anew here, since the `shop` above belonged to the session that StartSession
  // replaced.
  EXPECT_FALSE(Shop()->Cards().contains("StarterPack"));
  EXPECT_FALSE(Shop()->Cards().at("RemoveAds")->takeButton->interactable);
}

TEST_F(ShopInAppTest, OverALevelTheShopShowsCloseShopWhichGivesTheLevelBack) {
  ReopenHomeAt(5);
  Click("Play", 2);
  ASSERT_TRUE(Gameplay::GameManager::Instance()->IsEnterGame());
  Click("ExtraSlotButton");
  // A copy, not a reference: opening the shop changes the header stack, and this value is compared
  // once the shop has closed.
  const UI::Header::GameHeaderSettings popupHeader = HeaderShown();
  // The player has no coins to pay with, so the button leads to the shop instead of buying the
  // slot.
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
  // The level's own screen has to be showing again, and the game still entered: closing the shop
  // must not count as leaving.
  EXPECT_FALSE(BaseUIManager::Instance()->GetExistScreen<ScreenInGame>()->IsHide());
  EXPECT_TRUE(Gameplay::GameManager::Instance()->IsEnterGame());
}

TEST_F(ShopInAppTest, TheShopTabsBadgeShowsWhileTheFreePackCanBeClaimed) {
  LoopbackServer service;
  ReopenHomeWithServedTime(service);
  // Gives the badge time to appear after home takes input; the shop tab has not been opened yet at
  // this point.
  engine->RunFor(1.5);
  EXPECT_TRUE(ViewHas("FreePackBadge <badge_free>"));

  Click("ShopTab");
  EXPECT_TRUE(ViewHas("FreePackButton [Free] tap"));
  Click("FreePackButton", 3);
  EXPECT_EQ(Coins(), 20);
  EXPECT_FALSE(ViewHas("FreePackBadge"));
  // Three seconds into the four hours 3:59:57 is left, and the label drops the seconds, so it
  // reads 03h 59m.
  EXPECT_TRUE(ViewHas("FreePackButton [03h 59m] refused"));
}

TEST_F(ShopInAppTest, TheDailyBundleIsTodaysAndShowsOnceTheStarterBundleIsOwned) {
  // Two days in a row, each with the card that must exist and the one that must not, so a fixed
  // choice of bundle fails on one of them.
  struct Day {
    engine::DateTime noon;
    const char* today;
    const char* other;
  } days[] = {{engine::DateTime(2026, 12, 27, 12, 0, 0, 0, engine::DateTimeKind::Utc), "DailySunday", "DailyMonday"},
              {engine::DateTime(2026, 12, 28, 12, 0, 0, 0, engine::DateTimeKind::Utc), "DailyMonday", "DailySunday"}};
  for (const Day& day : days) {
    SCOPED_TRACE(day.today);
    // Set before the app is reopened, because the cards are built for the day the session starts
    // on.
    clock->SetUtcNow(day.noon);
    ReopenHomeAt(5);
    Click("ShopTab");
    ScrollScreenShop* shop = Shop();
    ASSERT_TRUE(shop->Cards().contains(day.today));
    EXPECT_FALSE(shop->Cards().contains(day.other));
    // The day's card already exists at this point; it is its parent that keeps it out of view.
    EXPECT_FALSE(shop->dailyOfferParent->activeSelf()) << "hidden until the starter bundle is owned";
    EXPECT_FALSE(ViewHas(std::string(day.today) + "Button"));
  }
  // Goes on in the loop's last session, the Monday one, which is why the Monday card is expected
  // to appear below.
  Click("StarterPackButton");
  Click("CloseButton");
  ScrollScreenShop* shop = Shop();
  EXPECT_FALSE(shop->Cards().at("StarterPack")->gameObject().activeSelf()) << "a one-time bundle taken while shown goes";
  EXPECT_TRUE(shop->dailyOfferParent->activeSelf());
  EXPECT_TRUE(ViewHas("DailyMondayButton [Get] tap"));
}

TEST_F(ShopInAppTest, TheFreePackCardCountsDownFromFourHoursToFreeAndPaysWhatItsRecordSays) {
  LoopbackServer service;
  ReopenHomeWithServedTime(service);
  Click("ShopTab", 1.1);
  EXPECT_TRUE(ViewHas("FreePackButton [Free] tap")) << "never claimed: free within a tick";
  // What the pack's record pays is what flies into the header.
  ShopManager::Instance()->GetShopFreePack()->Config.RewardAmount = 35;
  // Read after the reward is changed to 35 and before the claim, so the difference shows that the
  // payout follows the record and not a fixed amount.
  const int coins = Coins();
  // With no time run after the click, the full four hours are still left and the label reads 04h
  // 00m; the 1.5 s step below brings it to 03h 59m.
  Click("FreePackButton", 0);
  EXPECT_EQ(Coins(), coins + 35);
  EXPECT_TRUE(ViewHas("FreePackButton [04h 00m] refused")) << ViewLine("FreePackButton");
  engine->Step(1.5);
  EXPECT_TRUE(ViewHas("FreePackButton [03h 59m] refused"));
  const ShopFreePack* pack = ShopManager::Instance()->GetShopFreePack();
  const double left = pack->GetFreeOfferRemainingTime().TotalSeconds();
  // Four hours are 14400 s. The bound makes sure that the countdown is really near its start, so
  // the long stepping below covers nearly all of it.
  ASSERT_GT(left, 14390);
  // Steps by the minute to one second before the end. With 14398.5 s left the target is 14397.5:
  // 239 steps make 14340 and the remainder below adds 57.5.
  for (double stepped = 0; stepped + 60 < left - 1; stepped += 60) engine->Step(60);
  engine->Step(std::fmod(left - 1, 60.0));
  EXPECT_FALSE(ViewHas("FreePackButton [Free]")) << "a second short of four hours: " << ViewLine("FreePackButton");
  // A little more than the one second left, so the countdown passes zero and the label has changed
  // by the next check.
  engine->Step(1.2);
  EXPECT_TRUE(ViewHas("FreePackButton [Free] tap")) << ViewLine("FreePackButton");
  EXPECT_FALSE(BaseUIManager::Instance()->IsBlocked()) << "the flight gave the input back";
  EXPECT_TRUE(ViewHas("Coins \"" + std::to_string(coins + 35) + "\"")) << "the header counted what flew";
}

TEST_F(ShopInAppTest, ThePiggyBankStartsAtItsLevelFillsByWinsAndItsHomeIconOpensIt) {
  ReopenHomeAt(6);
  ASSERT_TRUE(Features::PiggyBank::PiggyBankManager::HasInstance()) << "the open-app flow started the event";
  auto* bank = Features::PiggyBank::PiggyBankManager::Instance();
  EXPECT_TRUE(ViewHas("PiggyIconProgress \"0/700\""));
  // Ten short of the 700 shown above, so a single win is enough to fill the bank.
  bank->CHEAT_SetPiggyCoin(690);
  // Raises the win event directly, which lets the test fill the bank without playing a level.
  Gameplay::LevelEvents::OnWinProgress.Invoke();
  EXPECT_TRUE(ViewHas("PiggyIconProgress \"Full\""));

  Click("PiggyBankIcon");
  EXPECT_TRUE(ViewHas("OpenPiggyBankButton [Open] tap"));
  const int coins = Coins();
  auto* profile = Features::Profile::ProfileManager::Instance();
  // The coins and this statistic are both read before the opening, so the checks measure what the
  // opening itself adds.
  const int opened = profile->GetStatValue(Features::Profile::StatsEnum::PiggyBank);
  // Four seconds leave room for the opening to play out; the checks after it include that input is
  // no longer blocked.
  Click("OpenPiggyBankButton", 4);
  EXPECT_EQ(Coins(), coins + 1500);
  EXPECT_EQ(profile->GetStatValue(Features::Profile::StatsEnum::PiggyBank), opened + 1);
  EXPECT_EQ(bank->PiggyCoin(), 0);
  EXPECT_FALSE(BaseUIManager::Instance()->IsBlocked());
  EXPECT_TRUE(ViewHas("Message \"Win level to fill it\""));
}

TEST_F(ShopInAppTest, TheBannerStripsCloseButtonOpensTheRemoveAdsBundleWhoseTakenSideReadsOwned) {
  ReopenHomeAt(12);
  ZIDeroRor::UI::BannerAdContainer* strip = LoadedGameplayScene()->bannerStrip;
  ASSERT_NE(strip, nullptr);
  // Calls the strip's handler itself instead of clicking the close button through the view.
  strip->HandleCloseButton();
  engine->RunFor(1);
  auto* popup = BaseUIManager::Instance()->GetExistPopup<Features::Offers::PopupRemoveAdsBundle>();
  ASSERT_NE(popup, nullptr);
  ASSERT_FALSE(popup->IsHide());
  EXPECT_TRUE(ViewHas("RemoveAdsBundleButton [Get] tap"));
  EXPECT_TRUE(ViewHas("RemoveAdsBundleWithCoinButton [Get] tap"));
  Click("RemoveAdsBundleButton");
  EXPECT_TRUE(UserDataManager::Instance()->IsRemoveAds());
  EXPECT_TRUE(popup->IsHide()) << "the grant hides the popup";
  // Shown again because the grant hid it; the second look is at the bundle that was not taken.
  BaseUIManager::Instance()->ShowPopup<Features::Offers::PopupRemoveAdsBundle>().Forget();
  engine->RunFor(1);
  EXPECT_TRUE(ViewHas("RemoveAdsBundleWithCoinButton [Owned] refused")) << "the second bundle removes ads too";
  const int coins = Coins();
  // Called directly because the button now refuses taps and Click would fail on it. This shows
  // that the handler itself also declines to grant twice.
  popup->OnClickTakeRight();
  engine->RunFor(1);
  EXPECT_EQ(Coins(), coins) << "not granted again";
}

}  // namespace
}  // namespace Velmora::App::Testing
