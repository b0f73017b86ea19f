/*
 * Checks when a rewarded ad pays and what it reports. The reward callback waits for the end of the
 * frame and runs before the watched-ads count goes up, while an ad that is closed early or cannot
 * be displayed runs no callback at all.
 */
#include <gtest/gtest.h>

#include "engine/sdk/analytics.hpp"
#include "kit/services/ads_test_support.hpp"

namespace ZIDeroRor {
namespace {

using engine::sdk::AdKind;
using engine::sdk::Mediation;

TEST_F(AdsFixture, ARewardCallsBackAtTheEndOfTheFrameThenCountsTheAd) {
  StartAds();
  int rewarded = 0;
  ads->WatchRewardedAds({"PopupLose", AdsFormat::rewarded_ad, AdsReason::add_slot}, [&] {
    EXPECT_EQ(user->RewardAdsWatched(), 0u);
    ++rewarded;
  });
  // Still zero although the ad finishes by itself: the payout is queued for the end of the frame,
  // which Step reaches.
  EXPECT_EQ(rewarded, 0);
  Step();
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(user->RewardAdsWatched(), 1u);
  EXPECT_EQ(AdStatuses(), (std::vector<std::string>{"ads_start", "ads_success"}));
}

TEST_F(AdsFixture, AnAdClosedEarlyOrFailingToDisplayPaysNothing) {
  StartAds();
  Mediation::SetFinishByItself(false);
  int rewarded = 0;
  ads->WatchRewardedAds({"PopupLose", AdsFormat::rewarded_ad, AdsReason::add_slot}, [&] { ++rewarded; });
  Step();
  // Hidden without a Reward call, which is how a player closing the ad early looks to the unit.
  Mediation::Hide(AdKind::Rewarded);
  RunFrames(3);
  Mediation::FailNextDisplay(AdKind::Rewarded, -4205);
  ads->WatchRewardedAds({"PopupLose", AdsFormat::rewarded_ad, AdsReason::add_slot}, [&] { ++rewarded; });
  RunFrames(3);
  EXPECT_EQ(rewarded, 0);
  EXPECT_EQ(AdStatuses().back(), "ads_fail");
}

}  // namespace
}  // namespace ZIDeroRor
