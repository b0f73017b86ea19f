#include <gtest/gtest.h>

#include "kit/core/listener_manager.hpp"
#include "kit/data/quest_type.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/ads_manager.hpp"
#include "kit/services/analytics_manager.hpp"
#include "kit/services/analytics_service_initializer.hpp"
#include "engine/sdk/analytics.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ZIDeroRor {
namespace {

class AdsAndAnalyticsTest : public EngineFixture {
 protected:
  void SetUp() override {
    auto* services = engine::GameObject::Create("Services");
    engine::sdk::Analytics::Reset();
    AnalyticsServiceInitializer::Reset();
    analytics = services->AddComponent<AnalyticsManager>();
    ads = services->AddComponent<AdsManager>();
    user = services->AddComponent<Data::UserDataManager>();
    AnalyticsServiceInitializer::Init().Forget();
    Step();
    analytics->Init().Forget();
    Step();
    RunFrames(2);
    ListenerManager::Instance().Register(ListenType::UpdateQuestProgress, Listener(this, &AdsAndAnalyticsTest::OnQuest));
  }
  void TearDown() override {
    ListenerManager::Instance().Unregister(ListenType::UpdateQuestProgress,
                                           Listener(this, &AdsAndAnalyticsTest::OnQuest));
  }
  void OnQuest(QuestType type) { quests.push_back(type); }

  AnalyticsManager* analytics = nullptr;
  AdsManager* ads = nullptr;
  Data::UserDataManager* user = nullptr;
  std::vector<QuestType> quests;
};

TEST_F(AdsAndAnalyticsTest, ARewardCallsBackAtTheEndOfTheFrameThenCountsTheAd) {
  int rewarded = 0;
  ads->WatchRewardedAds({"PopupLose", AdsFormat::rewarded_ad, AdsReason::add_slot}, [&] {
    EXPECT_EQ(user->RewardAdsWatched(), 0u);
    ++rewarded;
  });
  EXPECT_EQ(rewarded, 0);
  Step();
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(user->RewardAdsWatched(), 1u);
  EXPECT_EQ(quests, std::vector<QuestType>{QuestType::WatchAd});
}

TEST_F(AdsAndAnalyticsTest, NoRewardNoCall) {
  int rewarded = 0;
  ads->hasRewardedUnit = false;
  ads->WatchRewardedAds({"PopupLose", AdsFormat::rewarded_ad, AdsReason::add_slot}, [&] { ++rewarded; });
  ads->hasRewardedUnit = true;
  ads->rewardOnShow = false;
  ads->WatchRewardedAds({"PopupLose", AdsFormat::rewarded_ad, AdsReason::add_slot}, [&] { ++rewarded; });
  ads->FinishRewarded(false);
  RunFrames(3);
  EXPECT_EQ(rewarded, 0);
  ASSERT_FALSE(engine::sdk::Analytics::Logged().empty());
  const engine::sdk::LoggedEvent& failure = engine::sdk::Analytics::Logged().back();
  EXPECT_EQ(failure.name, "track_ads");
  EXPECT_EQ(failure.parameters.at(3), (engine::sdk::Parameter{"ad_status", "ads_not_initialized"}));
  EXPECT_EQ(quests, std::vector<QuestType>{QuestType::WatchAd});  // only the ad that reached a unit
}

}  // namespace
}  // namespace ZIDeroRor
