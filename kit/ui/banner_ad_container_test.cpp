/*
 * Checks that the banner strip's height, visibility and close button follow the state of the
 * banner and of the remove-ads purchase. The fixture narrows the safe area and creates one event
 * source, which it connects to the ads service and, in MakeStrip, to the strip, so a single Invoke
 * drives both. Tests keep to one order: set config, fill or items, call StartAds, make the strip,
 * then call Init on it.
 */
#include "kit/ui/banner_ad_container.hpp"

#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/time/application.hpp"
#include "kit/services/ads_test_support.hpp"
#include "kit/ui/safe_area.hpp"

namespace ZIDeroRor::UI {
namespace {

using engine::sdk::AdKind;
using engine::sdk::Mediation;

class LevelRunEvents : public engine::Component {
 public:
  MulticastEvent<> onEnterGame;
  MulticastEvent<> onLeaveGame;
};

// Part of each expected holder height, with or without a banner: 30 alone, or 50 * 2.75 + 30 =
// 167.5 once a banner has loaded.
constexpr float kBottomSafeArea = 30;
constexpr float kBannerPixels = 50 * 2.75f;  // the stand-in's adaptive height times its density

class BannerStripTest : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    // Starts at y = 30 and is 1890 high, so its top still lies at 1920 and only the bottom edge is
    // inset.
    engine::Screen::safeArea = {0, kBottomSafeArea, 1080, 1920 - kBottomSafeArea};
    QDGameView::ResetSafeArea();
    run = engine::GameObject::Create("LevelRun")->AddComponent<LevelRunEvents>();
    ads->ConnectGameEvents(*run, run->onEnterGame, run->onLeaveGame);
  }
  void TearDown() override {
    // The safe area is static and outlives the fixture, so the full screen is put back for the
    // next test.
    engine::Screen::safeArea = {0, 0, 1080, 1920};
    QDGameView::ResetSafeArea();
    AdsFixture::TearDown();
  }

  // Leaves Init to the test, which may first need a handle to the strip or a count of handlers.
  BannerAdContainer* MakeStrip() {
    strip = BannerAdContainer::Create(nullptr);
    strip->showRemoveAdsOffer = [this] { ++offers; };
    strip->ConnectGameEvents(*run, run->onEnterGame, run->onLeaveGame);
    return strip;
  }
  bool StripActive() const { return strip->gameObject().activeSelf(); }
  bool CloseButtonShown() const { return strip->closeButtonHolder->activeSelf(); }

  LevelRunEvents* run = nullptr;
  BannerAdContainer* strip = nullptr;
  int offers = 0;
};

// One row: a name, three inputs, then the expected results. closeButton is checked both in the
// level and after it, since the button stays on once shown.
struct StripCase {
  const char* name;
  const char* bannerUnit;
  bool homeScreenBanner;
  bool fills;
  bool activeAtHome, activeInLevel, activeBackHome, closeButton;
  float holderHeight;
};

class BannerStripCases : public BannerStripTest, public ::testing::WithParamInterface<StripCase> {};

// The banner loads before the strip exists; the strip measures it at Init.
// The strip is active only while a banner with an ad is asked to show: one
// that never loaded leaves no empty strip.
TEST_P(BannerStripCases, TheStripFollowsTheBannerThroughALevel) {
  const StripCase& c = GetParam();
  ads->adsConfig->BannerAdUnit_Android = c.bannerUnit;
  ads->adsConfig->HomeScreenBannerAds = c.homeScreenBanner;
  Mediation::SetFill(AdKind::Banner, c.fills);
  StartAds();
  MakeStrip()->Init();
  EXPECT_EQ(strip->canvasGroup->alpha, 1.0f);
  EXPECT_FLOAT_EQ(strip->holderRectTransform->sizeDelta.y, c.holderHeight);
  EXPECT_EQ(StripActive(), c.activeAtHome) << "at home";
  EXPECT_FALSE(CloseButtonShown()) << "at home";
  user->SetCurrentLevel(2);
  run->onEnterGame.Invoke();
  EXPECT_EQ(StripActive(), c.activeInLevel) << "in the level";
  EXPECT_EQ(CloseButtonShown(), c.closeButton) << "in the level";
  run->onLeaveGame.Invoke();
  EXPECT_EQ(StripActive(), c.activeBackHome) << "back home";
  // activeSelf is the holder's own flag, so OnlyInLevels expects true here although the strip
  // around it is inactive again.
  EXPECT_EQ(CloseButtonShown(), c.closeButton) << "back home";
}

// The row's name becomes part of the test's name, so it must be unique and free of spaces and
// punctuation. OnlyInLevels expects the full 167.5 at home too: the height follows the loaded
// banner, not the strip's visibility.
INSTANTIATE_TEST_SUITE_P(
    Banners, BannerStripCases,
    ::testing::Values(
        StripCase{"ShownAtHome", "banner", true, true, true, true, true, true, kBannerPixels + kBottomSafeArea},
        StripCase{"OnlyInLevels", "banner", false, true, false, true, false, true, kBannerPixels + kBottomSafeArea},
        StripCase{"NeverLoaded", "banner", true, false, false, false, false, false, kBottomSafeArea},
        StripCase{"NoBannerUnit", "", true, true, false, false, false, false, kBottomSafeArea}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BannerStripTest, ABannerLoadedLaterResizesTheStripAndBringsItIntoView) {
  ads->adsConfig->HomeScreenBannerAds = true;
  Mediation::SetFill(AdKind::Banner, false);
  StartAds();
  MakeStrip()->Init();
  EXPECT_FLOAT_EQ(strip->holderRectTransform->sizeDelta.y, kBottomSafeArea);
  EXPECT_FALSE(StripActive()) << "asked to show, but no ad yet";
  Mediation::SetFill(AdKind::Banner, true);
  Mediation::CreateBanner("banner");  // the SDK's own refresh
  RunFrames(2);
  EXPECT_FLOAT_EQ(strip->holderRectTransform->sizeDelta.y, kBannerPixels + kBottomSafeArea);
  EXPECT_TRUE(StripActive());
}

TEST_F(BannerStripTest, ThePlayerHoldingRemoveAdsGetsNoStrip) {
  user->SetItem(Data::ItemType::RemoveAds, 1);
  StartAds();
  // The handle turns false once the strip is destroyed; the raw pointer in `strip` can't tell.
  engine::Handle<BannerAdContainer> made(MakeStrip());
  strip->Init();
  EXPECT_TRUE(log.Contains("=======> UserDataManager.Instance.IsRemoveAds = True"));
  Step();
  EXPECT_FALSE(made);
}

TEST_F(BannerStripTest, RemoveAdsGrantedTakesTheStripDownAFrameLater) {
  ads->adsConfig->HomeScreenBannerAds = true;
  StartAds();
  engine::Handle<BannerAdContainer> made(MakeStrip());
  // Counted between MakeStrip and Init, so the difference of one is the handler Init adds, and the
  // last count shows it gone.
  const std::size_t toggleHandlers = QDBannerAd::OnBannerAdToggled.Count();
  strip->Init();
  ASSERT_EQ(QDBannerAd::OnBannerAdToggled.Count(), toggleHandlers + 1);
  user->SetItem(Data::ItemType::RemoveAds, 1);
  ListenerManager::Instance().Broadcast(ListenType::PurchaseRemoveAds);
  EXPECT_TRUE(made) << "not within the same frame";
  RunFrames(2);
  EXPECT_FALSE(made);
  EXPECT_EQ(QDBannerAd::OnBannerAdToggled.Count(), toggleHandlers);
  run->onEnterGame.Invoke();  // nothing listens any more
  ListenerManager::Instance().Broadcast(ListenType::UpdateBannerViewHeight, 10.0f);
}

TEST_F(BannerStripTest, TheCloseButtonOpensTheRemoveAdsOffer) {
  StartAds();
  MakeStrip()->Init();
  // Invoked directly, with no touch involved, so the test needs no level and no visible button.
  strip->closeButton->onClick.Invoke();
  EXPECT_EQ(offers, 1);
}

}  // namespace
}  // namespace ZIDeroRor::UI
