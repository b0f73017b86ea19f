#include <gtest/gtest.h>

#include "kit/core/listener_manager.hpp"
#include "kit/data/quest_type.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/ads_manager.hpp"
#include "kit/services/analytics_manager.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ZIDeroRor {
namespace {

class AdsAndAnalyticsTest : public EngineFixture {
 protected:
  void SetUp() override {
    auto* services = engine::GameObject::Create("Services");
    analytics = services->AddComponent<AnalyticsManager>();
    ads = services->AddComponent<AdsManager>();
    user = services->AddComponent<Data::UserDataManager>();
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
  ASSERT_FALSE(analytics->Events().empty());
  EXPECT_EQ(analytics->Events().front().name, "ads_not_initialized");
  EXPECT_EQ(quests, std::vector<QuestType>{QuestType::WatchAd});  // only the ad that reached a unit
}

TEST_F(AdsAndAnalyticsTest, FunnelsAreSentOnce) {
  analytics->Try_KW_Track_Funnel(FunnelName::fn_tut_end);
  analytics->Try_KW_Track_Funnel(FunnelName::fn_tut_end);
  for (int level : {1, 2, 3, 3, 2, 5}) analytics->Try_KW_Track_Funnel_Level(level);
  std::vector<std::string> names;
  for (const auto& event : analytics->Events()) names.push_back(event.name);
  EXPECT_EQ(names, (std::vector<std::string>{"fn_tut_end", "fn_level_2", "fn_level_3", "fn_level_5"}));
}

TEST_F(AdsAndAnalyticsTest, TrackPlayCarriesTheLevelAndTheHeldItems) {
  user->SetCurrentLevel(4);
  user->SetItem(Data::ItemType::Coin, 120);
  analytics->KW_Track_Play(LevelStatus::level_win);
  const AnalyticsEvent& event = analytics->Events().back();
  EXPECT_EQ(event.name, "track_play");
  EXPECT_EQ(event.Get("screen_name"), "ScreenInGame");
  EXPECT_EQ(event.Get("level"), "4");
  EXPECT_EQ(event.Get("level_status"), "level_win");
  EXPECT_EQ(event.Get("coin"), "120");
}

}  // namespace
}  // namespace ZIDeroRor
