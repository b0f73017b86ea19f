/*
 * Drives the interstitial, rewarded, banner and app-open units through AdsManager, with
 * Mediation's switches deciding whether a load fills and whether a display fails. Each test sets
 * those switches, starts the ads, lets frames or seconds pass and then compares load counts,
 * reported statuses and the manager's state. The outcomes covered are the unhappy ones: ads that
 * are not ready, displays and loads that fail, and retries that outlive their manager.
 */
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/time/time.hpp"
#include "kit/services/ads_test_support.hpp"

namespace ZIDeroRor {
namespace {

using engine::sdk::AdKind;
using engine::sdk::Mediation;

engine::Task<void> WatchInterstitial(AdsManager* ads, bool* done) {
  AdRequest request{"PopupQuitLevelWarning", AdsFormat::interstitial_ad, AdsReason::level_quit};
  co_await ads->WatchInterstitialAd(std::move(request));
  *done = true;
}

struct UnshownCase {
  const char* name;
  bool fill;
  std::vector<std::string> statuses;
};

class UnshownInterstitialTest : public AdsFixture, public ::testing::WithParamInterface<UnshownCase> {};

// Not ready, or failing to display: the wait ends, nothing is counted or stamped.
TEST_P(UnshownInterstitialTest, AnInterstitialNotShownEndsTheWaitWithoutCountingIt) {
  Mediation::SetFill(AdKind::Interstitial, GetParam().fill);
  StartAds();
  // Armed in both cases, but without fill the watch already ends at ads_not_loaded, so the -4205
  // only matters when an ad is loaded.
  Mediation::FailNextDisplay(AdKind::Interstitial, -4205);
  const int loads = Mediation::LoadCount(AdKind::Interstitial);
  bool done = false;
  WatchInterstitial(ads, &done).Forget();
  RunFrames(2);
  EXPECT_TRUE(done);
  EXPECT_EQ(user->InterstitialAdsWatched(), 0u);
  EXPECT_FALSE(ads->watchAdsTime.has_value());
  // A failed load reports a status of its own during StartAds, so only the last entries, those of
  // this request, are compared.
  const std::vector<std::string> statuses = AdStatuses();
  ASSERT_GE(statuses.size(), GetParam().statuses.size());
  EXPECT_EQ(std::vector<std::string>(statuses.end() - static_cast<std::ptrdiff_t>(GetParam().statuses.size()),
                                     statuses.end()),
            GetParam().statuses);
  if (GetParam().fill) {
    EXPECT_EQ(Mediation::LoadCount(AdKind::Interstitial), loads + 1) << "reloaded at once";
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, UnshownInterstitialTest,
                         ::testing::Values(UnshownCase{"NotReady", false, {"ads_start", "ads_not_loaded"}},
                                           UnshownCase{"DisplayFailed", true, {"ads_start", "ads_fail"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsFixture, RetriesStopWhenTheManagerGoes) {
  Mediation::SetFill(AdKind::Interstitial, false);
  Mediation::SetFill(AdKind::Rewarded, false);
  StartAds();
  const int interstitialLoads = Mediation::LoadCount(AdKind::Interstitial);
  const int rewardedLoads = Mediation::LoadCount(AdKind::Rewarded);
  engine::Destroy(ads);
  Step();
  // Retries would fall due 2, 6, 14, 30 and 62 seconds after the first failure, so 70 seconds
  // covers five of them.
  engine.RunFor(70);
  EXPECT_EQ(Mediation::LoadCount(AdKind::Interstitial), interstitialLoads);
  EXPECT_EQ(Mediation::LoadCount(AdKind::Rewarded), rewardedLoads);
}

TEST_F(AdsFixture, AFailedBannerLoadIsLeftToTheSdk) {
  Mediation::SetFill(AdKind::Banner, false);
  StartAds();
  engine.RunFor(70);
  // Over the same 70 seconds a unit with the kit's back-off would have loaded again; the banner's
  // count stays at its first load.
  EXPECT_EQ(Mediation::LoadCount(AdKind::Banner), 1);
  EXPECT_FALSE(ads->BannerAd->HasAds());
  EXPECT_EQ(ads->GetBannerAdHeightInPixels(), 0.0f);
  EXPECT_EQ(Mediation::BannerExtraParameter("banner", "adaptive_banner"), std::optional<std::string>("true"));
}

TEST_F(AdsFixture, AnAppOpenAdWaitingForAFailedLoadIsNotShownByALaterRetry) {
  user->SetCurrentLevel(3);
  Mediation::SetFill(AdKind::AppOpen, false);
  StartAds();
  // Keeps a shown ad on screen, so that Showing can be read below.
  Mediation::SetFinishByItself(false);
  ads->ShowOpenAds();
  ASSERT_NE(ads->OpenAd, nullptr);
  EXPECT_TRUE(ads->OpenAd->IsWaitingToShow());
  RunFrames(2);
  // The failure must clear the waiting request, or the retry that fills would open an ad long
  // after the moment it was asked for.
  EXPECT_FALSE(ads->OpenAd->IsWaitingToShow()) << "the load failed";
  Mediation::SetFill(AdKind::AppOpen, true);
  engine.RunFor(3);  // the retry after 2 s fills
  EXPECT_TRUE(ads->OpenAd->IsAdAvailable());
  EXPECT_EQ(Mediation::Showing(AdKind::AppOpen), std::nullopt);
  EXPECT_TRUE(ads->OpenAd->ShowAdIfAvailable()) << "the next call shows the loaded ad";
  EXPECT_EQ(Mediation::Showing(AdKind::AppOpen), std::optional<std::string>("open"));
}

}  // namespace
}  // namespace ZIDeroRor
