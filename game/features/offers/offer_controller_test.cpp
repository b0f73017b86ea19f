// The offers on a manual device clock: starting and ending their windows,
// the ticks, the saved record across restarts, the remote packs, the grant
// path and the icons.
#include "game/features/offers/offer_controller.hpp"

#include <gtest/gtest.h>

#include "game/features/offers/offer_remove_ads_bundle.hpp"
#include "game/features/offers/offers_templates.hpp"
#include "game/features/offers/popup_remove_ads_bundle.hpp"
#include "kit/data/prefs_extension.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "game/features/offers/ui_offer_icon_controller.hpp"
#include "kit/core/game_updater.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/services/shop_test_support.hpp"

namespace Velmora::Features::Offers {
namespace {

using ZIDeroRor::Data::Item;
using ZIDeroRor::Data::ItemType;

// Builds a config with the values the tests count on: unlocked at level 10, visible for half a
// minute, active for an hour and sold once. Tests change single fields afterwards.
OfferConfig Config(OfferType type, const std::string& id, std::vector<Item> rewards) {
  OfferConfig config;
  config.Type = type;
  config.LevelUnlock = 10;
  config.HasVisibleDuration = true;
  // 0.5 minutes is 30 seconds, so a clock moved by 29 seconds is still inside the window and one
  // moved by 31 is past it.
  config.VisibleDurationInMinutes = 0.5f;
  config.HasActiveDuration = true;
  config.ActiveDurationInMinutes = 60;
  config.PackageId = id;
  config.Rewards = std::move(rewards);
  config.OneTime = true;
  return config;
}

// Runs the controller in a shop session. Start builds the session and adds the offers without
// initialising them, which leaves room to change the remote packs; Init starts the controller and
// then the home icons; Restart tears both down and builds them again.
class OfferControllerTest : public ShopSessionFixture {
 protected:
  // The order matters: the tests address the plain bundle as index 0 and the one with coins as
  // index 1.
  std::vector<OfferConfig> authored = {Config(OfferType::RemoveAdsBundle, "Bundle", {{ItemType::RemoveAds, 1}}),
                                       Config(OfferType::RemoveAdsBundleWithCoin, "BundleCoins",
                                              {{ItemType::RemoveAds, 1}, {ItemType::Coin, 2000}})};
  OfferController* offers = nullptr;
  UIOfferIconController* icons = nullptr;

  // An empty list means the authored pair, which is also what Restart gets, whatever configs the
  // first Start was given.
  void Start(int level, std::vector<OfferConfig> configs = {}) {
    StartSession(level);
    // Raises the second tick that the offers' window checks are subscribed to.
    session->AddComponent<GameUpdater>(1.0f);
    offers = session->AddComponent<OfferController>();
    // Replaces the shipped packs with an empty set, so the configs stay as authored unless a test
    // adds packs of its own.
    offers->RemoteOfferConfigs = std::make_shared<ZIDeroRor::Offers::OfferRemoteConfigPacks>();
    for (const OfferConfig& config : configs.empty() ? authored : configs) {
      // Each offer gets a copy of its config; a remote pack merged into it leaves the authored one
      // unchanged for the next Start.
      auto offer = std::make_unique<OfferRemoveAdsBundle>(std::make_shared<OfferConfig>(config));
      offer->OfferIcon = OfferIconTemplate();
      offers->AddOffer(std::move(offer));
    }
  }
  void Init() {
    auto init = offers->Init();
    ASSERT_TRUE(record_test::Finish(engine, init));
    init.Result();
    // The home is created after the controller has started, so an offer that starts inside Init
    // has no icon controller to notify yet. Its icon depends on the list handed over when the home
    // registers.
    icons = engine::GameObject::Create("Home")->AddComponent<UIOfferIconController>();
    icons->Init();
  }
  void Restart(int level) {
    // The home lives outside the session object, so it is destroyed separately, and before the
    // controller it shows offers for.
    if (icons != nullptr) engine::DestroyImmediate(&icons->gameObject());
    icons = nullptr;
    EndSession();
    Start(level);
    Init();
  }
  BaseOffer* Bundle() const { return offers->GetOffer(OfferType::RemoveAdsBundle); }
  // An icon that was not created and one that is switched off both count as not shown; tests that
  // need the difference ask IconOf themselves.
  bool IconShown() const {
    IngameOfferIcon* icon = icons->IconOf(OfferType::RemoveAdsBundle);
    return icon != nullptr && icon->gameObject().activeSelf();
  }
  // Moves the clock on and lets a second tick run.
  void Advance(double seconds) {
    // The offers' windows are measured on the device clock, while the tick comes from engine time.
    // The clock jumps first, then 1.1 seconds of frames are enough for a one-second tick to see
    // the new time.
    clock->Advance(engine::TimeSpan::FromSeconds(seconds));
    engine.RunFor(1.1);
  }
};

TEST_F(OfferControllerTest, BelowItsUnlockLevelNoOfferStartsAndNothingIsWritten) {
  Start(9);
  Init();
  // Init has already passed over the offer at level 9; a direct start is refused by the same
  // unlock level of 10.
  EXPECT_FALSE(Bundle()->TryStartOffer(false));
  EXPECT_FALSE(Bundle()->IsVisibleActive());
  EXPECT_TRUE(shop->userShop->Offers.empty());
  record_test::Drain();
  EXPECT_FALSE(std::filesystem::exists(ZIDeroRor::Data::data_store::FilePathOf("UserShop")));
  EXPECT_EQ(icons->IconOf(OfferType::RemoveAdsBundle), nullptr);
}

TEST_F(OfferControllerTest, AHalfMinuteWindowEndsAtTheFirstTickAfterThirtySecondsAndStaysEndedAfterARestart) {
  Start(10);
  Init();
  ASSERT_TRUE(Bundle()->OfferVisibleTime.has_value()) << "started at the controller's start";
  EXPECT_EQ(Bundle()->OfferVisibleTime->ExpiredTime - Bundle()->OfferVisibleTime->StartTime, engine::TimeSpan::FromSeconds(30));
  EXPECT_TRUE(IconShown());
  EXPECT_EQ(icons->IconOf(OfferType::RemoveAdsBundle)->textTimer->text, "00m 30s");
  EXPECT_TRUE(offers->IsTicking(Bundle()));

  Advance(29);
  EXPECT_TRUE(IconShown());
  EXPECT_TRUE(offers->IsVisibleActive(OfferType::RemoveAdsBundle));
  // 29 and 2 seconds make 31, one past the 30-second window, and the tick that follows raises the
  // end.
  Advance(2);
  EXPECT_FALSE(offers->IsVisibleActive(OfferType::RemoveAdsBundle));
  EXPECT_FALSE(IconShown()) << "the end hides the icon";
  EXPECT_FALSE(offers->IsTicking(Bundle()));
  EXPECT_EQ(offers->GetRemainingCountdown(OfferType::RemoveAdsBundle), "End");

  Restart(10);
  EXPECT_FALSE(Bundle()->TryStartOffer(false)) << "started once per installation";
  EXPECT_FALSE(Bundle()->IsVisibleActive());
  // The home is new after the restart and the ended offer gets no icon in it, whereas before the
  // restart its icon existed but was hidden.
  EXPECT_EQ(icons->IconOf(OfferType::RemoveAdsBundle), nullptr);
}

TEST_F(OfferControllerTest, AWindowReloadedFromTheRecordIsTickedAndEndsInTheRun) {
  Start(10);
  Init();
  // The clock is not moved here, so the window from the first run is still open when the second
  // one loads it.
  Restart(10);
  ASSERT_TRUE(IconShown()) << "reloaded and still open";
  // No new start is needed for this tick: OnInited subscribes an offer whose window is still open
  // after its Init.
  EXPECT_TRUE(offers->IsTicking(Bundle()));
  Advance(31);
  EXPECT_FALSE(IconShown());
  EXPECT_FALSE(offers->IsTicking(Bundle()));
}

TEST_F(OfferControllerTest, AnOfferWithoutAVisibleWindowRestartsWithoutPilingUpTicks) {
  OfferConfig always = authored[0];
  // Without a visible duration the offer has no window, so StartTicking returns before it
  // subscribes anything.
  always.HasVisibleDuration = false;
  Start(10, {always});
  Init();
  // Taken after Init and compared later, so other listeners of the same event do not affect the
  // result.
  const std::size_t ticks = GameUpdater::OnSecondTick.Count();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Bundle()->TryStartOffer(false));
  EXPECT_EQ(GameUpdater::OnSecondTick.Count(), ticks);
  EXPECT_FALSE(Bundle()->IsShowTimeExpired());
  EXPECT_TRUE(Bundle()->IsVisibleActive());
}

TEST_F(OfferControllerTest, ADuplicateTypeIsReportedAndSkippedAndAWindowPastTheMaximumDateEndsThere) {
  OfferConfig endless = authored[0];
  // Far more minutes than a date can hold; the end is expected to stop at the maximum date instead
  // of overflowing.
  endless.VisibleDurationInMinutes = 1e30f;
  Start(10, {endless, authored[0]});
  Init();
  EXPECT_TRUE(offers->IsInitedSingleton());
  EXPECT_TRUE(log.ContainsPart("Offer type RemoveAdsBundle is configured twice; the offer at index 1 is skipped"));
  // The lookup still leads to the first of the two offers, the one with the endless window.
  EXPECT_EQ(Bundle(), offers->Offers[0].get());
  EXPECT_EQ(Bundle()->OfferVisibleTime->ExpiredTime, engine::DateTime::MaxValue());
  EXPECT_EQ(shop->userShop->Offers[0].ExpiredVisibleTime, "9999-12-31T23:59:59");
  // No offer of this type was added, so the lookup gives null and logs the type's name.
  EXPECT_EQ(offers->GetOffer(OfferType::SuperValuePack), nullptr);
  EXPECT_TRUE(log.ContainsPart("Cannot find offer with type: SuperValuePack"));
}

TEST_F(OfferControllerTest, RemotePacksOverwriteTheMatchingConfigButOneTimeAndRefuseEmptyRewards) {
  Start(10);
  // The first pack matches a local package id but brings no rewards; the second matches nothing
  // and must leave no trace.
  offers->RemoteOfferConfigs->Offers = {std::make_shared<OfferConfig>(Config(OfferType::RemoveAdsBundle, "Bundle", {})),
                                        std::make_shared<OfferConfig>(Config(OfferType::SuperValuePack, "Nobody", {}))};
  offers->RemoteOfferConfigs->Offers[0]->LevelUnlock = 3;
  // The helper sets OneTime to true, so the packs need false for an overwritten value to show.
  offers->RemoteOfferConfigs->Offers[0]->OneTime = false;
  auto coins = std::make_shared<OfferConfig>(Config(OfferType::RemoveAdsBundleWithCoin, "BundleCoins", {{ItemType::Coin, 9}}));
  coins->OneTime = false;
  offers->RemoteOfferConfigs->Offers.push_back(coins);
  Init();
  // Changed from 10 to 3: refusing the empty rewards does not discard the rest of the pack.
  EXPECT_EQ(offers->OfferConfigs[0]->LevelUnlock, 3);
  EXPECT_TRUE(offers->OfferConfigs[0]->OneTime) << "OneTime keeps its local value";
  EXPECT_EQ(offers->OfferConfigs[0]->Rewards, (std::vector<Item>{{ItemType::RemoveAds, 1}}));
  EXPECT_TRUE(log.ContainsPart("The remote offer Bundle has no rewards; it keeps its own"));
  // Rewards are replaced as a whole and not merged: the local RemoveAds and 2000 coins give way to
  // the 9 coins alone.
  EXPECT_EQ(offers->OfferConfigs[1]->Rewards, (std::vector<Item>{{ItemType::Coin, 9}}));
  EXPECT_TRUE(offers->OfferConfigs[1]->OneTime);
  EXPECT_TRUE(offers->RemoteOfferConfigs->Offers.empty()) << "applied once";
}

TEST_F(OfferControllerTest, TakingAnOfferGrantsItsOwnRewardsOnceUnlessTheShopSellsThePackage) {
  // The shop sells a package under the same id as the second offer but with 5 coins instead of
  // 2000, so the balance shows which of the two was granted.
  auto sold = std::make_shared<ShopCoinPackage>();
  sold->Config.PackageId = "BundleCoins";
  sold->Config.Rewards = {{ItemType::Coin, 5}};
  config.ShopPackages.push_back(sold);
  Start(10);
  Init();
  int adsRemoved = 0;
  struct Ear {
    int* count;
    void Heard() { ++*count; }
  } ear{&adsRemoved};
  ListenerManager::Instance().Register(ListenType::PurchaseRemoveAds, Listener(&ear, &Ear::Heard));
  int takenEvents = 0;
  dynamic_cast<OfferRemoveAdsBundle*>(Bundle())->OnTaken.Add(std::function<void()>([&] { ++takenEvents; }));

  shop->TakePackage("Bundle", true, true);
  // The repeated take must add neither a second event nor a second grant.
  shop->TakePackage("Bundle", true, true);
  RunFrames(2);
  EXPECT_EQ(takenEvents, 1);
  EXPECT_EQ(Amount(ItemType::RemoveAds), 1);
  // The clock has not moved, so the 30-second window is still open; it is the taking that hides
  // the icon.
  EXPECT_FALSE(IconShown()) << "a taken bundle hides its icon";

  shop->TakePackage("BundleCoins", true, true);
  RunFrames(2);
  EXPECT_EQ(Amount(ItemType::Coin), 5) << "the shop's package is granted, not the offer's 2000";
  EXPECT_EQ(adsRemoved, 2);
  // The listener manager outlives this test and ear is a local, so its listener has to go before
  // the function returns.
  ListenerManager::Instance().Unregister(ListenType::PurchaseRemoveAds, Listener(&ear, &Ear::Heard));
}

TEST_F(OfferControllerTest, TheBundleShowsItselfOnceTheFirstTimeItIsVisibleAndOnlyAfterItsPopupHid) {
  RegisterOfferTemplates();
  Start(10);
  // Without a UI manager ShowPopup completes at once, and there would be no popup to wait for.
  session->AddComponent<ZIDeroRor::UI::BaseUIManager>();
  Init();
  // Not awaited, so the test can look at the popup and the flag while the check is still pending.
  auto first = Bundle()->CheckAndShowOffer();
  RunFrames(3);
  auto* popup = ZIDeroRor::UI::BaseUIManager::Instance()->GetExistPopup<PopupRemoveAdsBundle>();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(first.IsCompleted()) << "the check waits for the popup";
  EXPECT_FALSE(PrefsExtension::GetBool("RemoveAdsBundle_OfferPanel")) << "set only once the popup has hidden";
  popup->OnClickClose();
  ASSERT_TRUE(record_test::Finish(engine, first));
  EXPECT_TRUE(first.Result());
  EXPECT_TRUE(PrefsExtension::GetBool("RemoveAdsBundle_OfferPanel"));
  // The stored flag now stops the popup although the offer is still visible, so the check reports
  // false.
  auto second = Bundle()->CheckAndShowOffer();
  ASSERT_TRUE(record_test::Finish(engine, second));
  EXPECT_FALSE(second.Result());
  EXPECT_TRUE(popup->IsHide());
  // The templates are registered globally, so they are cleared for the tests that follow.
  engine::Templates::Clear();
}

}  // namespace
}  // namespace Velmora::Features::Offers
