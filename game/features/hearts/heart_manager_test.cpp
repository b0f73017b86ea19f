#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.hpp"
#include "engine/time/device_clock.hpp"
#include "game/features/hearts/heart_manager.hpp"
#include "kit/data/record_test_support.hpp"
#include "kit/data/save_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "tests/support/engine_fixture.hpp"

using Velmora::Features::Hearts::HeartManager;
using Velmora::Features::Hearts::HeartState;
using ZIDeroRor::Data::Item;
using ZIDeroRor::Data::ItemType;
using ZIDeroRor::Data::UserDataManager;

namespace {

class HeartManagerTest : public EngineFixture {
 protected:
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(
      engine::DateTime(2024, 3, 9, 14, 5, 7, 0, engine::DateTimeKind::Utc),
      engine::TimeZone::FixedOffset(engine::TimeSpan::FromHours(2)));
  UserDataManager* users = nullptr;
  HeartManager* hearts = nullptr;

  void SetUp() override {
    engine::DeviceClock::SetCurrent(clock);
    auto* app = engine::GameObject::Create("App");
    auto* saves = app->AddComponent<ZIDeroRor::Save::SaveManager>();
    auto init = saves->Init();
    ASSERT_TRUE(record_test::Finish(engine, init));
    users = app->AddComponent<UserDataManager>();
    hearts = app->AddComponent<HeartManager>();
    auto heartsInit = hearts->Init();
    ASSERT_TRUE(record_test::Finish(engine, heartsInit));
  }
  void TearDown() override { engine::DeviceClock::SetCurrent(nullptr); }
};

}  // namespace

TEST_F(HeartManagerTest, ClaimedUnlimitedLivesStartAPeriodAndLaterOnesExtendIt) {
  hearts->userHeart->HeartAmount = 2;
  int lastUpdate = -1;
  const auto id = HeartManager::OnUpdateHeart.Add(std::function<void(int)>([&](int h) { lastUpdate = h; }));

  users->Claim(Item(ItemType::InfiniteHeart, 60));
  EXPECT_EQ(hearts->GetHeartState(), HeartState::Infinite);
  EXPECT_EQ(hearts->CurrentHeart(), 5);
  EXPECT_EQ(lastUpdate, 5);
  EXPECT_EQ(hearts->userHeart->TimeCountStart, "2024-03-09T16:05:07") << "the device's local time";
  EXPECT_EQ(hearts->userHeart->InfiniteHeartMinutes, 60);

  clock->Advance(engine::TimeSpan::FromMinutes(40));
  users->Claim(Item(ItemType::InfiniteHeart, 30));
  EXPECT_EQ(hearts->userHeart->TimeCountStart, "2024-03-09T16:05:07") << "same start";
  EXPECT_EQ(hearts->userHeart->InfiniteHeartMinutes, 90);
  EXPECT_EQ(users->GetAmountItem(ItemType::InfiniteHeart), 0);
  record_test::Drain();
  EXPECT_EQ(record_test::DatJson(hearts->userHeart->FilePath()),
            R"({"IsInited":true,"HeartAmount":5,"TimeCountStart":"2024-03-09T16:05:07","InfiniteHeartMinutes":90})");

  hearts->SetEnabled(false);
  users->Claim(Item(ItemType::InfiniteHeart, 10));
  EXPECT_EQ(hearts->userHeart->InfiniteHeartMinutes, 90) << "a disabled manager does not listen";
  HeartManager::OnUpdateHeart.Remove(id);
}

TEST_F(HeartManagerTest, LivesComeBackPerRefillPeriodKeepingTheRunPartAndUnlimitedLivesRunOut) {
  EXPECT_EQ(hearts->GetHeartState(), HeartState::Full) << "a full record starts full";
  for (int i = 0; i < 3; ++i) hearts->LoseAHeart();
  EXPECT_EQ(hearts->GetHeartState(), HeartState::Filling);
  EXPECT_EQ(hearts->GetTimeRemaining(), engine::TimeSpan::FromMinutes(30));

  clock->Advance(engine::TimeSpan::FromMinutes(65));
  RunFrames(60);
  EXPECT_EQ(hearts->CurrentHeart(), 4);
  EXPECT_EQ(hearts->GetTimeRemaining(), engine::TimeSpan::FromMinutes(25)) << "five minutes of the next period ran";

  clock->Advance(engine::TimeSpan::FromMinutes(25));
  RunFrames(60);
  EXPECT_EQ(hearts->CurrentHeart(), 5);
  EXPECT_EQ(hearts->GetHeartState(), HeartState::Full);

  users->Claim(Item(ItemType::InfiniteHeart, 60));
  hearts->LoseAHeart();
  EXPECT_EQ(hearts->CurrentHeart(), 5) << "no life is lost while unlimited lives run";
  clock->Advance(engine::TimeSpan::FromMinutes(60));
  RunFrames(60);
  EXPECT_EQ(hearts->GetHeartState(), HeartState::Full);
  EXPECT_EQ(hearts->userHeart->InfiniteHeartMinutes, 0);
  EXPECT_EQ(hearts->GetTimeRemaining(), engine::TimeSpan::Zero());
}
