/*
 * Checks the draw, the spin kinds, the weekday and day rules of the free spin, the animations and
 * the reading of saved records. Most cases use a fixture that starts a real manager on a set clock
 * with three prizes of equal weight and a draw whose r the test chooses through nextR. Tests that
 * write or change the record call Start again, so that a new manager loads it. The draw, the slot
 * texts and the range checks of the record need no manager and run without the fixture.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/graphics.hpp"
#include "game/features/lucky_spin/lucky_spin_manager.hpp"
#include "game/features/lucky_spin/popup_lucky_spin.hpp"
#include "tests/support/day_feature_fixture.hpp"
#include "tests/support/outside_values.hpp"

using namespace Velmora::Features::LuckySpin;
using ZIDeroRor::Data::Item;
using ZIDeroRor::Data::ItemType;
using ZIDeroRor::Data::UserDataManager;

namespace {

// The slot doubles as the prize's id: it becomes OrderUI, which the record's list of won one-time
// prizes stores.
LuckySpinItem Prize(int slot, int weight, Item reward, bool once = false, std::vector<Item> box = {}) {
  return LuckySpinItem{slot, once, WeightedReward{weight, reward}, std::move(box)};
}

TEST(LuckySpinDrawTest, TheDrawTakesTheFirstPrizeWhoseRunningWeightReachesR) {
  const std::vector<LuckySpinItem> prizes = {Prize(0, 10, {ItemType::Coin, 1}), Prize(1, 20, {ItemType::Coin, 2}),
                                             Prize(2, 30, {ItemType::Coin, 3})};
  struct Case {
    int r;
    int slot;
  };
  // Each pair of neighbours sits on a border of the running sums 10, 30 and 60: 10 still belongs
  // to slot 0 and 11 is the first value of slot 1. 0 and 60 are the ends of the range.
  for (const Case c : {Case{0, 0}, Case{10, 0}, Case{11, 1}, Case{30, 1}, Case{31, 2}, Case{60, 2}}) {
    int bound = 0;
    const auto result = GetLuckySpinItem(prizes, [&](int b) {
      bound = b;
      return c.r;
    });
    ASSERT_TRUE(result);
    EXPECT_EQ(result->OrderUI, c.slot) << "r = " << c.r;
    EXPECT_EQ(bound, 61) << "r runs over 0..60";
  }
  EXPECT_FALSE(GetLuckySpinItem({}, {})) << "no candidate, no prize";
}

// Monday 2026-12-21, 10:00 UTC; the player holds 1000 coins.
class LuckySpinTest : public DayFeatureFixture {
 protected:
  std::shared_ptr<LuckySpinConfig> config = std::make_shared<LuckySpinConfig>();
  LuckySpinManager* wheel = nullptr;
  // Read at the moment of each draw, so a test can change it between two spins.
  int nextR = 0;

  void SetUp() override {
    SetDeviceTime(engine::DateTime(2026, 12, 21, 10, 0, 0, 0, engine::DateTimeKind::Utc));
    // Set before Start, because the service takes its config when the manager initialises. The
    // manager gets this same object, so later changes to it reach the running wheel too.
    config->SpinCoinCost = 300;
    config->WatchAdsCost = 3;
    config->LuckySpinRewards = {Prize(0, 10, {ItemType::Coin, 500}), Prize(1, 10, {ItemType::Magnet, 2}, true),
                                Prize(2, 10, {ItemType::GiftBox, 1}, false, {{ItemType::Coin, 40}, {ItemType::Shuffle, 1}})};
    StartPlayerRecord();
    users->Claim(Item(ItemType::Coin, 1000));
    Start();
  }

  void Start() {
    Restart<LuckySpinManager>(wheel, "Wheel", [this](LuckySpinManager& manager) { manager.config = config; });
    // A restart makes a new manager with a new service, so the chosen draw has to be set again
    // each time.
    wheel->luckySpinService->random = [this](int) { return nextR; };
  }
  // Moves the clock to 10:00 UTC on a day of December 2026 without restarting the wheel; 21 and 28
  // are Mondays and 27 is a Sunday.
  void ToDay(int day) {
    clock->SetUtcNow(engine::DateTime(2026, 12, day, 10, 0, 0, 0, engine::DateTimeKind::Utc));
    RealTimeUtility::Reset();
  }
};

}  // namespace

TEST_F(LuckySpinTest, AOneTimePrizeIsWonOnceAndAGiftBoxCoinSpinPaysItsContentsAndItsPrice) {
  // The running sums are 10, 20 and 30, so 11 passes slot 0 and stops at slot 1.
  nextR = 11;  // the magnet, claim-once
  ASSERT_TRUE(wheel->luckySpinService->Coin().Spin());
  EXPECT_EQ(users->GetAmountItem(ItemType::Magnet), 2);
  EXPECT_EQ(wheel->data->OneTimeRewardIds, std::vector<int>{1});
  // With slot 1 left out the sums are 10 for the coins and 20 for the box, so the same r now stops
  // at slot 2.
  nextR = 11;  // now the gift box: the magnet is no candidate
  const auto box = wheel->luckySpinService->Coin().Spin();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->OrderUI, 2);
  // Two prices of 300 and the box's 40 coins leave 740.
  EXPECT_EQ(users->GetAmountItem(ItemType::Coin), 1000 - 300 - 300 + 40) << "its coins granted with the spin";
  EXPECT_EQ(users->GetAmountItem(ItemType::Shuffle), 1);
  EXPECT_EQ(users->GetAmountItem(ItemType::GiftBox), 0);
  EXPECT_EQ(wheel->data->TotalSpin, 2);
  EXPECT_EQ(config->LuckySpinRewards.size(), 3u) << "the prizes stay as configured";
}

TEST_F(LuckySpinTest, ASpinWithNothingToDrawOrNotEnoughCoinsIsRefusedAndCostsNothing) {
  config->LuckySpinRewards.clear();
  // The free spin gets as far as the empty draw, which writes the log line checked below. The coin
  // spin is already turned away by CanSpin, before any bookkeeping is set up.
  EXPECT_FALSE(wheel->luckySpinService->Free().Spin());
  EXPECT_FALSE(wheel->luckySpinService->Coin().Spin());
  EXPECT_EQ(users->GetAmountItem(ItemType::Coin), 1000);
  EXPECT_EQ(wheel->data->TotalSpin, 0);
  EXPECT_TRUE(log.ContainsPart("No prize left to draw"));
}

TEST_F(LuckySpinTest, FreeSpinsPerWeekdayComeBackOnlyAfterTheSundayWasSeen) {
  wheel->CheckFreeSpin();
  ASSERT_FALSE(wheel->UsedFreeSpinToday());
  // Sets entry 0 from 1 to 0 and books the 21st as the day of the last free spin.
  wheel->FreeSpinClicked();  // Monday
  EXPECT_TRUE(wheel->UsedFreeSpinToday());
  ToDay(22);
  wheel->CheckFreeSpin();
  EXPECT_FALSE(wheel->UsedFreeSpinToday()) << "Tuesday's";
  EXPECT_EQ(wheel->data->Weekday(0).dailyFreeSpin, 0);
  // The booked day, the 21st, is past by now, so it is entry 0, still at 0, that refuses the spin:
  // the entries are refilled only when the weekday changes away from a noted Sunday.
  ToDay(28);
  wheel->CheckFreeSpin();
  EXPECT_TRUE(wheel->UsedFreeSpinToday()) << "the next Monday, no Sunday seen between";
  ToDay(27);
  Start();
  // Notes weekday 6 in the record but refills nothing yet; the check on the 28th sees the change
  // from 6 to 0 and resets all seven entries.
  wheel->CheckFreeSpin();  // Sunday seen
  ToDay(28);
  wheel->CheckFreeSpin();
  EXPECT_FALSE(wheel->UsedFreeSpinToday()) << "every entry back at 1";
}

TEST_F(LuckySpinTest, AdvertisementsCountTowardsASpinOnTodaysEntry) {
  // The cost is 3 advertisements, so counts 1 and 2 are not enough and the third is.
  for (int ad = 1; ad <= 2; ++ad) {
    wheel->IncreaseAdSpin();
    EXPECT_EQ(wheel->GetCurrentWatchAds(), ad);
    EXPECT_FALSE(wheel->CanAdSpins());
  }
  wheel->IncreaseAdSpin();
  EXPECT_TRUE(wheel->CanAdSpins());
  wheel->ResetAdSpin();
  EXPECT_EQ(wheel->GetCurrentWatchAds(), 0);
}

TEST_F(LuckySpinTest, TheWheelTurnsFourTimesAndOnToThePrizesSlotInFiveSeconds) {
  auto* object = engine::GameObject::Create("Wheel");
  auto* animation = object->AddComponent<LuckyDrawAnimation>();
  animation->spinBoard = &object->transform();
  // Starts at an angle other than 0 to show that the turn makes up for where the wheel stands.
  // Four turns are 1440 degrees and slot 3 of eight lies at 3 * 45 = 135.
  object->transform().localRotationZ = 90;
  bool done = false;
  animation->Rotate(3, [&] { done = true; }).Forget();
  RunFrames(150);
  EXPECT_FALSE(done);
  RunFrames(160);
  ASSERT_TRUE(done);
  EXPECT_FLOAT_EQ(object->transform().localRotationZ, 1575) << "90 + 1440 + 135 - 90";
  // Starts from 1575 and wraps the slot: 10 - 8 = 2, and 2 * 45 = 90.
  animation->Rotate(10, {}).Forget();
  RunFrames(310);
  EXPECT_FLOAT_EQ(std::fmod(object->transform().localRotationZ, 360.0f), 90) << "slot 10 is slot 2";
}

// The rim lights blink at 0 s and again at 1 s (even) or 2 s (odd), each
// blink 0.3 s up and 0.3 s down, then play back; the back light turns once in
// 5 s; stopping leaves none of them running.
TEST_F(LuckySpinTest, TheRimLightsBlinkOnTheirBeatAndTheBackLightTurnsOnceInFiveSeconds) {
  auto* object = engine::GameObject::CreateUI("PopupLuckySpin");
  auto* popup = object->AddComponent<PopupLuckySpin>();
  for (const char* name : {"Light0", "Light1"})
    popup->lights.push_back(engine::GameObject::CreateUI(name, object)->AddComponent<engine::Image>());
  popup->lightBack = engine::GameObject::CreateUI("LightBack", object)->AddComponent<engine::Image>();
  popup->StartLightAnimations();
  // Runs the engine forward to the given time, so the times asked for must not go back.
  const auto alphaAt = [&](double seconds, std::size_t light) {
    engine.RunFor(seconds - engine::Time::time());
    return popup->lights[light]->color.a;
  };
  const float dim = popup->lightDimAlpha;
  struct Beat {
    double at;
    float even, odd;
  };
  const double start = engine::Time::time();
  // Both lights peak at 0.3 s; after that the even one peaks at 1.3 s and the odd one at 2.3 s,
  // each dim again 0.3 s later.
  for (const Beat& beat : {Beat{0.3, 1, 1}, Beat{0.6, dim, dim}, Beat{1.3, 1, dim}, Beat{1.6, dim, dim},
                           Beat{2.3, dim, 1}, Beat{2.6, dim, dim}}) {
    EXPECT_NEAR(alphaAt(start + beat.at, 0), beat.even, 0.05) << beat.at;
    // Read directly, since the line above has already brought the engine to this beat; both lights
    // are compared at one moment.
    EXPECT_NEAR(popup->lights[1]->color.a, beat.odd, 0.05) << beat.at;
  }
  // After 2.6 s the angle should be about 2.6 / 5 * 360 = 187 degrees.
  EXPECT_NEAR(popup->lightBack->transform().localRotationZ, (engine::Time::time() - start) / 5 * 360, 3);
  EXPECT_TRUE(engine::Tweens::IsTweening(PopupLuckySpin::kLightBackRotation));
  popup->StopLightAnimations();
  for (const char* name : {"ImageFadeLoop_0", "ImageFadeLoop_1", PopupLuckySpin::kLightBackRotation})
    EXPECT_FALSE(engine::Tweens::IsTweening(name)) << name;
}

TEST(LuckySpinRendererTest, SlotsReadCoinsAsTheirNumberLivesInMinutesAndTheRestTimes) {
  EXPECT_EQ(LuckySpinRenderer::AmountText({ItemType::Coin, 500}), "500");
  EXPECT_EQ(LuckySpinRenderer::AmountText({ItemType::InfiniteHeart, 30}), "30m");
  EXPECT_EQ(LuckySpinRenderer::AmountText({ItemType::Magnet, 2}), "x2");
}

TEST_F(LuckySpinTest, AFreeSpinBookedOnADayAfterTodayKeepsItsDayAndGivesNoSpinUntilTheDayAfterIt) {
  // An earlier start on a clock a day ahead used Tuesday's free spin.
  wheel->data->Weekday(1).dailyFreeSpin = 0;
  wheel->data->FreeSpinDay = 1797897600;  // Tuesday 2026-12-22
  wheel->data->today = 1;
  wheel->data->Save();
  // The booked Tuesday is later than the clock's Monday, so Today gives Tuesday and the weekday
  // index is 1, not 0.
  Start();  // Monday on this clock
  wheel->CheckFreeSpin();
  EXPECT_TRUE(wheel->UsedFreeSpinToday()) << "the wheel reads as on Tuesday, its spin used";
  EXPECT_EQ(wheel->GetTodayOfWeek(), 1);
  EXPECT_EQ(wheel->data->FreeSpinDay, 1797897600) << "never re-dated";
  ToDay(22);
  Start();
  wheel->CheckFreeSpin();
  EXPECT_TRUE(wheel->UsedFreeSpinToday()) << "Tuesday's spin was the one used";
  // Wednesday has its own untouched entry and the booked day is now past, so both conditions for a
  // free spin hold.
  ToDay(23);
  Start();
  wheel->CheckFreeSpin();
  EXPECT_FALSE(wheel->UsedFreeSpinToday()) << "the day after it has its own";
}

TEST_F(LuckySpinTest, AnOldRecordWithoutTheFreeSpinDayStillReads) {
  record_test::Drain();
  record_test::WriteDat(wheel->data->FilePath(),
                        R"({"IsInited":true,"TotalSpin":4,"DailyFreeSpin":[{"dailyFreeSpin":0,"dailyWatchAdsSpin":2}],"today":0})");
  // Without FreeSpinDay the field stays 0, which means no booked day: the weekday's entry alone
  // decides.
  Start();
  EXPECT_EQ(wheel->data->TotalSpin, 4);
  EXPECT_EQ(wheel->data->FreeSpinDay, 0);
  EXPECT_TRUE(wheel->UsedFreeSpinToday()) << "Monday's entry says so";
  EXPECT_EQ(wheel->GetCurrentWatchAds(), 2);
  // The saved list has a single entry, for Monday, so Tuesday's has to come from the filling.
  ToDay(22);
  EXPECT_FALSE(wheel->UsedFreeSpinToday()) << "a short list is filled with fresh entries";
}

// A saved wheel out of its ranges is refused whole: its weekday, its day
// inside the calendar, one free spin a day, an entry per weekday.
TEST(LuckySpinGate, HostileSavedWheelFieldsRefuseTheRecord) {
  using outside_values::Json;
  UserLuckySpin wheel;
  // The fields sit at the far ends of what is accepted, such as weekday 6 and the calendar's last
  // second. Reading this record must succeed first, so that each refusal below comes from the one
  // field changed.
  wheel.Reset();
  wheel.OneTimeRewardIds = std::vector<int>{1, 5};
  wheel.TotalSpin = INT32_MAX;
  wheel.today = 6;
  wheel.FreeSpinDay = engine::DateTime::MaxUnixSeconds;
  wheel.DailyFreeSpin[6] = {0, 99};
  const Json written = engine::json::utility::ToValue(wheel);
  UserLuckySpin read;
  EXPECT_NO_THROW(engine::json::utility::FromJsonOverwrite(engine::json::Dump(written), read));
  // Several cases lie one step outside a range: weekday 7 after 6, 2 or -1 free spins against 0
  // and 1, and a day one second beyond either end of the calendar. Others have the wrong type or
  // do not fit the field's integer.
  const std::pair<const char*, Json> cases[] = {
      {"/LevelProgress", -1},
      {"/OneTimeRewardIds", outside_values::HugeList(1, 101)},
      {"/TotalSpin", INT32_MIN},
      {"/TotalSpin", INT64_MAX},
      {"/DailyFreeSpin", outside_values::HugeList(written["DailyFreeSpin"][0], 8)},
      {"/DailyFreeSpin/0/dailyFreeSpin", 2},
      {"/DailyFreeSpin/0/dailyFreeSpin", -1},
      {"/DailyFreeSpin/0/dailyWatchAdsSpin", INT32_MAX},
      {"/DailyFreeSpin/0", nullptr},
      {"/today", 7},
      {"/today", -2000000000},
      {"/today", "6"},
      {"/FreeSpinDay", engine::DateTime::MaxUnixSeconds + 1},
      {"/FreeSpinDay", engine::DateTime::MinUnixSeconds - 1},
      {"/FreeSpinDay", 1e308},
  };
  for (const auto& [pointer, hostile] : cases) outside_values::ExpectRefused<UserLuckySpin>(written, pointer, hostile);
}

TEST_F(LuckySpinTest, ARefusedRecordIsKeptAsideAndTheSpinsCountedAtTheEndStopThere) {
  record_test::Drain();
  const std::string path = wheel->data->FilePath();
  // Only the weekday is out of range, yet the valid total of 4 is dropped with it: the record is
  // refused as a whole.
  record_test::WriteDat(path, R"({"IsInited":true,"TotalSpin":4,"today":9})");
  Start();
  EXPECT_EQ(wheel->data->TotalSpin, 0) << "a fresh wheel";
  EXPECT_TRUE(std::filesystem::exists(path + ".damaged-1"));
  record_test::Drain();
  // The highest total an int can hold is still a valid record, so this one loads; the coin spin
  // then adds 1 and the total stays where it is.
  record_test::WriteDat(path, R"({"IsInited":true,"TotalSpin":2147483647})");
  Start();
  ASSERT_TRUE(wheel->luckySpinService->Coin().Spin());
  EXPECT_EQ(wheel->data->TotalSpin, INT32_MAX) << "never wrapped";
}
