// The one day rule through restarts: a device clock moved back, forward and
// across zones, start after start, over the real records. Every daily feature
// meets the same stories: at each start it offers what the day holds (the
// login reward, a new draw of quests, the wheel's free spin) and the player
// takes it. Whatever the clock does, a real day pays once and none is lost.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <tuple>
#include <string>
#include <vector>

#include "engine/time/date_time.hpp"
#include "game/features/daily_reward/daily_quest_manager.hpp"
#include "game/features/daily_reward/daily_reward_manager.hpp"
#include "game/features/lucky_spin/lucky_spin_manager.hpp"
#include "kit/services/qd_remote_config.hpp"
#include "tests/support/day_feature_fixture.hpp"

namespace {

using Velmora::Features::DailyReward::DailyQuestConfig;
using Velmora::Features::DailyReward::DailyQuestData;
using Velmora::Features::DailyReward::DailyQuestManager;
using Velmora::Features::DailyReward::DailyRewardConfig;
using Velmora::Features::DailyReward::DailyRewardItem;
using Velmora::Features::DailyReward::DailyRewardManager;
using Velmora::Features::LuckySpin::LuckySpinConfig;
using Velmora::Features::LuckySpin::LuckySpinManager;
using ZIDeroRor::Data::Item;
using ZIDeroRor::Data::ItemType;

struct Story {
  const char* name;
  std::vector<const char*> starts;  // the device clock at each start, with its zone's offset
  int taken;                        // days paid over the whole story
  bool offeredAtLast;               // the last start offered a new day
  friend void PrintTo(const Story& story, std::ostream* os) { *os << story.name; }
};

enum class Feature { LoginReward, Quests, FreeSpin };

class ClockStoryTest : public DayFeatureFixture, public ::testing::WithParamInterface<std::tuple<Story, Feature>> {
 public:
  // A start of the app for one manager (DayFeatureFixture::Restart).
  template <typename Manager>
  void StartManager(Manager*& manager, const char* name, const std::function<void(Manager&)>& configure) {
    Restart<Manager>(manager, name, configure);
  }

 protected:
  void SetUp() override { StartPlayerRecord(); }
  void SetClock(const char* iso) {
    const auto read = engine::ParseIsoDateTime(iso);
    ASSERT_TRUE(read && read->offset) << iso;
    SetDeviceTime(engine::DateTime(read->wallTime.Ticks(), engine::DateTimeKind::Utc) - *read->offset,
                  engine::TimeZone::FixedOffset(*read->offset));
  }
};

// What the player meets at one start of one feature.
class Daily {
 public:
  virtual ~Daily() = default;
  // A start of the app: a fresh manager over the saved record. True when it
  // offers a new day (and, for the quests, has drawn it).
  virtual bool Start(ClockStoryTest& app) = 0;
  // The player takes what is offered.
  virtual void Take() = 0;
};

class LoginReward : public Daily {
 public:
  bool Start(ClockStoryTest& app) override {
    auto config = std::make_shared<DailyRewardConfig>();
    for (int row = 0; row < 7; ++row) config->DailyRewards.push_back(DailyRewardItem{{Item(ItemType::Coin, 1)}});
    app.StartManager<DailyRewardManager>(manager_, "Daily", [&](DailyRewardManager& made) { made.config = config; });
    return manager_->CheckCanClaimDailyReward();
  }
  void Take() override { EXPECT_TRUE(manager_->ClaimReward()); }

 private:
  DailyRewardManager* manager_ = nullptr;
};

class Quests : public Daily {
 public:
  bool Start(ClockStoryTest& app) override {
    auto config = std::make_shared<DailyQuestConfig>();
    config->questTemplates = {DailyQuestData{.questId = "win", .questType = QuestType::WinLevels,
                                             .itemType = ItemType::None, .targetAmount = 3,
                                             .description = "win", .rewards = {Item(ItemType::Coin, 5)}}};
    app.StartManager<DailyQuestManager>(manager_, "Quests", [&](DailyQuestManager& made) { made.config = config; });
    QDRemoteConfig::OnCompleteFetchData.Invoke();
    const std::string first = manager_->data->userQuestData.empty() ? "" : manager_->data->userQuestData[0].questId;
    const bool drawn = first != lastFirstId_;
    lastFirstId_ = first;
    return drawn;
  }
  void Take() override {}  // drawn at the start

 private:
  DailyQuestManager* manager_ = nullptr;
  std::string lastFirstId_;
};

class FreeSpin : public Daily {
 public:
  bool Start(ClockStoryTest& app) override {
    auto config = std::make_shared<LuckySpinConfig>();
    app.StartManager<LuckySpinManager>(manager_, "Wheel", [&](LuckySpinManager& made) { made.config = config; });
    manager_->CheckFreeSpin();
    return !manager_->UsedFreeSpinToday();
  }
  void Take() override { manager_->FreeSpinClicked(); }

 private:
  LuckySpinManager* manager_ = nullptr;
};

std::unique_ptr<Daily> Make(Feature feature) {
  switch (feature) {
    case Feature::LoginReward: return std::make_unique<LoginReward>();
    case Feature::Quests: return std::make_unique<Quests>();
    case Feature::FreeSpin: return std::make_unique<FreeSpin>();
  }
  return nullptr;
}

const char* NameOf(Feature feature) {
  switch (feature) {
    case Feature::LoginReward: return "LoginReward";
    case Feature::Quests: return "Quests";
    case Feature::FreeSpin: return "FreeSpin";
  }
  return "";
}

void PrintTo(Feature feature, std::ostream* os) { *os << NameOf(feature); }

TEST_P(ClockStoryTest, ARealDayPaysOnceWhateverTheClockSays) {
  const auto& [story, feature] = GetParam();
  const std::unique_ptr<Daily> daily = Make(feature);
  int taken = 0;
  bool offered = false;
  for (const char* start : story.starts) {
    SCOPED_TRACE(start);
    SetClock(start);
    offered = daily->Start(*this);
    if (offered) {
      daily->Take();
      ++taken;
    }
  }
  EXPECT_EQ(taken, story.taken);
  EXPECT_EQ(offered, story.offeredAtLast);
}

const Story kStories[] = {
    {"OrdinaryDays", {"2027-03-10T10:00Z", "2027-03-11T10:00Z", "2027-03-12T09:00Z"}, 3, true},
    {"ASecondStartTheSameDay", {"2027-03-10T08:00Z", "2027-03-10T23:59Z"}, 1, false},
    {"ADayBackThenTheSameDay", {"2027-03-10T10:00Z", "2027-03-09T10:00Z", "2027-03-10T12:00Z"}, 1, false},
    {"ADayBackThenTheNextRealDay", {"2027-03-10T10:00Z", "2027-03-09T10:00Z", "2027-03-11T10:00Z"}, 2, true},
    {"AWeekBackAndForwardDayByDay",
     {"2027-03-10T10:00Z", "2027-03-03T10:00Z", "2027-03-04T10:00Z", "2027-03-09T10:00Z", "2027-03-10T11:00Z"}, 1,
     false},
    // +14:00, then -11:00 an hour later, then +14:00 again: the local date
    // goes 10, 9, 10 within two hours of real time.
    {"ZonesJumpBackAndForth", {"2027-03-10T10:00+14:00", "2027-03-09T10:00-11:00", "2027-03-10T12:00+14:00"}, 1,
     false},
    {"AZoneJumpAheadPaysItsDayOnce", {"2027-03-10T20:00Z", "2027-03-11T08:00+14:00", "2027-03-10T23:00Z"}, 2, false},
    {"AClockAheadAndBackToTheRealDay",
     {"2027-03-10T10:00Z", "2027-03-11T10:00Z", "2027-03-10T12:00Z", "2027-03-11T12:00Z"}, 2, false},
    {"TheCalendarsLastDays", {"9999-12-30T23:00Z", "9999-12-31T23:50Z", "9999-12-31T23:59:59Z"}, 2, false},
};

INSTANTIATE_TEST_SUITE_P(Stories, ClockStoryTest,
                         ::testing::Combine(::testing::ValuesIn(kStories),
                                            ::testing::Values(Feature::LoginReward, Feature::Quests,
                                                              Feature::FreeSpin)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  NameOf(std::get<1>(info.param));
                         });

}  // namespace
