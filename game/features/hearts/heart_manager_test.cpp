/*
 * Drives the lives rules through real save, user-data and heart managers on one "App" object,
 * under a clock that moves only when a test moves it. Time-based results come from the saved start
 * text compared with that clock, so the tests rewrite the text or advance the clock, then run
 * frames so the manager's periodic check sees the change. The clock and OnUpdateHeart are static,
 * so whatever is installed there has to be taken out again. The last part drives the refill popup
 * against the same manager.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.hpp"
#include "engine/json/json.hpp"
#include "engine/time/device_clock.hpp"
#include "game/features/hearts/heart_manager.hpp"
#include "game/features/hearts/popup_refill_heart.hpp"
#include "engine/io/files.hpp"
#include "kit/core/date_time_extensions.hpp"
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

// Every test starts from a fresh manager at five of five lives, with local time 16:05:07 on 9
// March 2024.
class HeartManagerTest : public EngineFixture {
 protected:
  // The two-hour offset keeps UTC and local time apart: 14:05:07 UTC is 16:05:07 on the device. A
  // start saved in UTC by mistake would therefore fail the text comparisons below.
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(
      engine::DateTime(2024, 3, 9, 14, 5, 7, 0, engine::DateTimeKind::Utc),
      engine::TimeZone::FixedOffset(engine::TimeSpan::FromHours(2)));
  // Both point at components of the "App" object and own nothing. A test that destroys hearts must
  // not use the pointer afterwards.
  UserDataManager* users = nullptr;
  HeartManager* hearts = nullptr;

  void SetUp() override {
    // Set before the managers exist, so that their start-up already reads the fixed time.
    engine::DeviceClock::SetCurrent(clock);
    auto* app = engine::GameObject::Create("App");
    auto* saves = app->AddComponent<ZIDeroRor::Save::SaveManager>();
    auto init = saves->Init();
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs with users or
    // hearts still null.
    ASSERT_TRUE(record_test::Finish(engine, init));
    users = app->AddComponent<UserDataManager>();
    hearts = app->AddComponent<HeartManager>();
    auto heartsInit = hearts->Init();
    ASSERT_TRUE(record_test::Finish(engine, heartsInit));
  }
  // The current clock is static; left in place, it would carry this test's time into the next one.
  void TearDown() override { engine::DeviceClock::SetCurrent(nullptr); }
};

}  // namespace

TEST_F(HeartManagerTest, ClaimedUnlimitedLivesStartAPeriodAndLaterOnesExtendIt) {
  // Below the maximum, so the 5 expected after the claim can only come from the claim itself.
  hearts->userHeart->HeartAmount = 2;
  int lastUpdate = -1;
  const auto id = HeartManager::OnUpdateHeart.Add(std::function<void(int)>([&](int h) { lastUpdate = h; }));

  users->Claim(Item(ItemType::InfiniteHeart, 60));
  EXPECT_EQ(hearts->GetHeartState(), HeartState::Infinite);
  EXPECT_EQ(hearts->CurrentHeart(), 5);
  EXPECT_EQ(lastUpdate, 5);
  EXPECT_EQ(hearts->userHeart->TimeCountStart, "2024-03-09T16:05:07") << "the device's local time";
  EXPECT_EQ(hearts->userHeart->InfiniteHeartMinutes, 60);

  // 40 of the 60 minutes have run, so the second claim meets a period still running. It adds to
  // the length and leaves the start alone: 60 + 30 = 90 minutes from 16:05:07, ending at 17:35:07.
  clock->Advance(engine::TimeSpan::FromMinutes(40));
  users->Claim(Item(ItemType::InfiniteHeart, 30));
  EXPECT_EQ(hearts->userHeart->TimeCountStart, "2024-03-09T16:05:07") << "same start";
  EXPECT_EQ(hearts->userHeart->InfiniteHeartMinutes, 90);
  // The claimed minutes went into the period, so nothing stays behind as a held item.
  EXPECT_EQ(users->GetAmountItem(ItemType::InfiniteHeart), 0);
  // The next check reads the record's file rather than memory, so pending work is drained first.
  record_test::Drain();
  EXPECT_EQ(record_test::DatJson(hearts->userHeart->FilePath()),
            R"({"IsInited":true,"HeartAmount":5,"TimeCountStart":"2024-03-09T16:05:07","InfiniteHeartMinutes":90})");

  // The same kind of claim now leaves the period at 90, which shows that the manager's own
  // listener raises it.
  hearts->SetEnabled(false);
  users->Claim(Item(ItemType::InfiniteHeart, 10));
  EXPECT_EQ(hearts->userHeart->InfiniteHeartMinutes, 90) << "a disabled manager does not listen";
  // The handler writes to lastUpdate, a local of this test, while the event is static. It has to
  // go before the local does.
  HeartManager::OnUpdateHeart.Remove(id);
}

TEST_F(HeartManagerTest, LivesComeBackPerRefillPeriodKeepingTheRunPartAndUnlimitedLivesRunOut) {
  EXPECT_EQ(hearts->GetHeartState(), HeartState::Full) << "a full record starts full";
  // Three losses at the same clock time: 5 - 3 = 2 lives, with the whole 30-minute period still to
  // run.
  for (int i = 0; i < 3; ++i) hearts->LoseAHeart();
  EXPECT_EQ(hearts->GetHeartState(), HeartState::Filling);
  EXPECT_EQ(hearts->GetTimeRemaining(), engine::TimeSpan::FromMinutes(30));

  // 65 minutes hold two periods of 30 and 5 minutes more: 2 + 2 = 4 lives, and 30 - 5 = 25 minutes
  // to the next.
  clock->Advance(engine::TimeSpan::FromMinutes(65));
  RunFrames(60);
  EXPECT_EQ(hearts->CurrentHeart(), 4);
  EXPECT_EQ(hearts->GetTimeRemaining(), engine::TimeSpan::FromMinutes(25)) << "five minutes of the next period ran";

  // Exactly the time left, so this also checks the boundary: a period that has just ended counts
  // as a full one.
  clock->Advance(engine::TimeSpan::FromMinutes(25));
  RunFrames(60);
  EXPECT_EQ(hearts->CurrentHeart(), 5);
  EXPECT_EQ(hearts->GetHeartState(), HeartState::Full);

  users->Claim(Item(ItemType::InfiniteHeart, 60));
  hearts->LoseAHeart();
  EXPECT_EQ(hearts->CurrentHeart(), 5) << "no life is lost while unlimited lives run";
  // Exactly the unlimited period's length. Its minutes must return to 0, and since the lives are
  // full no refill countdown takes its place.
  clock->Advance(engine::TimeSpan::FromMinutes(60));
  RunFrames(60);
  EXPECT_EQ(hearts->GetHeartState(), HeartState::Full);
  EXPECT_EQ(hearts->userHeart->InfiniteHeartMinutes, 0);
  EXPECT_EQ(hearts->GetTimeRemaining(), engine::TimeSpan::Zero());
}

namespace {

// Lives `held` of 5 with the countdown started `minutesAgo` minutes ago.
void SetLives(HeartManager* hearts, int held, double minutesAgo) {
  hearts->userHeart->HeartAmount = held;
  // The record holds local time, hence Now and not UtcNow. A negative minutesAgo puts the start in
  // the future: -10 at 16:05:07 saves 16:15:07.
  hearts->userHeart->TimeCountStart = DateTimeExtensions::QDDateTimeToString(
      engine::DeviceClock::Current()->Now().AddMinutes(-minutesAgo));
  // The fields were written directly, past the manager's own methods, so its state has to be
  // worked out again before a test reads it.
  hearts->UpdateHeartState();
}

}  // namespace

TEST_F(HeartManagerTest, TheNextCheckAddsEveryPeriodRunAndKeepsTheRunPartOfTheNext) {
  // In the first row 75 minutes are two periods and 15 minutes, so 1 + 2 = 3 lives with 15 to go.
  // In the second the lives reach 5 and the spare 15 minutes are dropped. The last row's start
  // text holds whole seconds, 23:59:59, and the largest time lies one tick before the following
  // second, which leaves TicksPerSecond - 1 ticks.
  struct Case {
    int held;
    double minutesAgo;
    int hearts;
    HeartState state;
    engine::TimeSpan remaining;
  } const cases[] = {
      {1, 75, 3, HeartState::Filling, engine::TimeSpan::FromMinutes(15)},
      {3, 75, 5, HeartState::Full, engine::TimeSpan::Zero()},
      {2, 29, 2, HeartState::Filling, engine::TimeSpan::FromMinutes(1)},
      // A clock set back before the count's start: no life comes, and the
      // countdown shows one period, never more.
      {0, -10, 0, HeartState::Empty, engine::TimeSpan::FromMinutes(30)},
      {4, -3 * 24 * 60, 4, HeartState::Filling, engine::TimeSpan::FromMinutes(30)},
      // A count saved as starting at the calendar's last second: what is left
      // of the calendar, never a failure.
      {2, -1e12, 2, HeartState::Filling, engine::TimeSpan(engine::TimeSpan::TicksPerSecond - 1)},
  };
  // One manager serves all rows. SetLives overwrites both the lives and the start, so no row
  // depends on the one before it.
  for (const Case& c : cases) {
    SetLives(hearts, c.held, c.minutesAgo);
    RunFrames(60);
    EXPECT_EQ(hearts->CurrentHeart(), c.hearts) << c.held << " held, " << c.minutesAgo << " min";
    EXPECT_EQ(hearts->GetHeartState(), c.state) << c.held << " held, " << c.minutesAgo << " min";
    EXPECT_EQ(hearts->GetTimeRemaining(), c.remaining) << c.held << " held, " << c.minutesAgo << " min";
  }
}

TEST_F(HeartManagerTest, ALossRestartsThePeriodAndARefillFromEmptyIsNoLongerEmpty) {
  // 20 minutes of the period have run. The loss discards them, so 30 minutes remain and not 10.
  SetLives(hearts, 4, 20);
  hearts->LoseAHeart();
  EXPECT_EQ(hearts->CurrentHeart(), 3);
  EXPECT_EQ(hearts->GetTimeRemaining(), engine::TimeSpan::FromMinutes(30)) << "the full period again";

  SetLives(hearts, 0, 5);
  // Losing a life at zero stays at zero; the count does not go negative.
  hearts->LoseAHeart();
  EXPECT_EQ(hearts->CurrentHeart(), 0);
  EXPECT_EQ(hearts->GetHeartState(), HeartState::Empty);
  EXPECT_FALSE(hearts->CanPlay());
  hearts->Refill(1);
  EXPECT_EQ(hearts->CurrentHeart(), 1);
  EXPECT_NE(hearts->GetHeartState(), HeartState::Empty) << "a life held is not empty";
  EXPECT_TRUE(hearts->CanPlay());
  // More than is missing: 1 + 10 is cut to the maximum of 5.
  hearts->Refill(10);
  EXPECT_EQ(hearts->CurrentHeart(), 5);
  EXPECT_EQ(hearts->GetHeartState(), HeartState::Full);
}

TEST_F(HeartManagerTest, TheCoinRefillCostsEveryMissingLife) {
  SetLives(hearts, 2, 0);
  // Three lives are missing at 15 coins each, 3 * 15 = 45; the most a refill can cost is 5 * 15 =
  // 75.
  EXPECT_EQ(hearts->CoinRefill(), 45);
  EXPECT_EQ(hearts->MaxCoinRefill(), 75);
  // One coin short of the price. The refill is all or nothing, so neither the lives nor the coins
  // may change.
  users->SetItem(ItemType::Coin, 44);
  EXPECT_FALSE(hearts->RefillByCoin());
  EXPECT_EQ(hearts->CurrentHeart(), 2);
  EXPECT_EQ(users->GetAmountItem(ItemType::Coin), 44);
  // Exactly the price is enough and leaves no coins.
  users->SetItem(ItemType::Coin, 45);
  EXPECT_TRUE(hearts->RefillByCoin());
  EXPECT_EQ(hearts->CurrentHeart(), 5);
  EXPECT_EQ(hearts->GetHeartState(), HeartState::Full);
  EXPECT_EQ(users->GetAmountItem(ItemType::Coin), 0);
  EXPECT_EQ(hearts->ToString(), "Heart: 5/5\nHeartState: Full\nTimeCount: 0:00");
}

TEST_F(HeartManagerTest, HostileLivesValuesKeepTheShippedOnes) {
  // Each text spoils one field, by a value out of range, a wrong type or a number too large for an
  // int.
  const char* const texts[] = {
      R"({"TimeRefreshInMinutes":0})",         R"({"TimeRefreshInMinutes":-2147483648})",
      R"({"TimeRefreshInMinutes":"30"})",      R"({"HeartNumber":0})",
      R"({"HeartNumber":2147483647})",         R"({"HeartNumber":1e308})",
      R"({"CoinsPerHeart":-15})",              R"({"CoinsPerHeart":[]})",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    // Cleared for each text, so the message found below belongs to this text and not to an earlier
    // one.
    log.Clear();
    engine::json::utility::OverwriteConfig(text, *hearts->heartConfig, "lives_config");
    EXPECT_EQ(hearts->heartConfig->TimeRefreshInMinutes, 30);
    EXPECT_EQ(hearts->heartConfig->HeartNumber, 5);
    EXPECT_EQ(hearts->heartConfig->CoinsPerHeart, 15);
    EXPECT_TRUE(log.ContainsPart("[Config] lives_config /")) << "logged with its key and field";
  }
  SetLives(hearts, 1, 45);
  RunFrames(120);
  EXPECT_EQ(hearts->CurrentHeart(), 2) << "45 minutes ran of the shipped 30-minute period";
  EXPECT_EQ(hearts->GetTimeRemaining(), engine::TimeSpan::FromMinutes(15));
}

TEST_F(HeartManagerTest, ThePremiumTierRaisesTheMaximumAndFillsToIt) {
  MulticastEvent<int> onChangeMax;
  MulticastEvent<> onActivated;
  // With the first argument false the call subscribes to neither event.
  hearts->BindPremiumTier(false, false, 3, onChangeMax, onActivated);
  EXPECT_EQ(onChangeMax.Count(), 0u) << "outside a season nothing is heard";

  SetLives(hearts, 2, 0);
  // In season but not yet active: the handlers are added now, and the maximum rises when the
  // events fire, 5 + 3 = 8.
  hearts->BindPremiumTier(true, false, 3, onChangeMax, onActivated);
  onChangeMax.Invoke(3);
  onActivated.Invoke();
  EXPECT_EQ(hearts->MaxHeart, 8);
  EXPECT_EQ(hearts->CurrentHeart(), 8);
  EXPECT_EQ(hearts->GetHeartState(), HeartState::Full);
  // The two events are locals that outlive the manager here, so their counts can show that it took
  // its handlers along. The step lets the destruction finish before they are read.
  engine::Destroy(hearts);
  Step();
  EXPECT_EQ(onChangeMax.Count(), 0u) << "the handlers go with the manager";
  EXPECT_EQ(onActivated.Count(), 0u);
}

TEST_F(HeartManagerTest, WithThePremiumTierAlreadyActiveTheMaximumIsRaisedAtOnce) {
  MulticastEvent<int> onChangeMax;
  MulticastEvent<> onActivated;
  // Full at five of five with a start ten hours old. Raising the maximum to 8 turns this into a
  // running count, and 600 / 30 = 20 periods cover the three missing lives at the next check.
  SetLives(hearts, 5, 600);
  hearts->BindPremiumTier(true, true, 3, onChangeMax, onActivated);
  EXPECT_EQ(hearts->MaxHeart, 8);
  EXPECT_EQ(hearts->GetHeartState(), HeartState::Filling);
  // The tier is active already, so there is no activation left to wait for.
  EXPECT_EQ(onActivated.Count(), 0u);
  RunFrames(60);
  EXPECT_EQ(hearts->CurrentHeart(), 8);
}

TEST_F(HeartManagerTest, ADamagedLivesRecordIsKeptAsideAndTheLivesStartFull) {
  auto* other = engine::GameObject::Create("Other");
  // Read while the manager still exists, because the record is reached through it.
  const std::string path = hearts->userHeart->FilePath();
  engine::Destroy(hearts);
  Step();
  // Three bytes that are no lives record stand where the saved one was, so the next manager's load
  // must fail.
  ASSERT_TRUE(engine::WriteFileAtomic(path, engine::Bytes{'b', 'a', 'd'}).Ok());
  auto* fresh = other->AddComponent<HeartManager>();
  auto init = fresh->Init();
  ASSERT_TRUE(record_test::Finish(engine, init));
  EXPECT_TRUE(log.ContainsPart("Cannot load UserHeart"));
  EXPECT_EQ(fresh->CurrentHeart(), 5);
  EXPECT_EQ(fresh->GetHeartState(), HeartState::Full);
}

TEST_F(HeartManagerTest, TheRefillPopupChargesThePriceItShowsAndTellsHowItEnded) {
  auto* object = engine::GameObject::CreateUI("PopupRefillHeart");
  auto* popup = object->AddComponent<Velmora::Features::Hearts::PopupRefillHeart>();
  // The texts are wired by hand here, in place of the feature's template.
  popup->coinText = engine::GameObject::CreateUI("Price", object)->AddComponent<engine::Text>();
  popup->heartText = engine::GameObject::CreateUI("Hearts", object)->AddComponent<engine::Text>();
  int succeeded = 0, failed = 0;
  const Velmora::Features::Hearts::PopupRefillHeartData data{[&] { ++succeeded; }, [&] { ++failed; }};

  SetLives(hearts, 2, 0);
  popup->Show(data);
  EXPECT_EQ(popup->coinText->text, "45");
  EXPECT_EQ(popup->heartText->text, "2");
  // The popup stays up and is not shown again: the change of lives alone moves the price from 3 *
  // 15 = 45 to 4 * 15 = 60.
  hearts->LoseAHeart();
  EXPECT_EQ(popup->coinText->text, "60") << "the price follows the lives";
  EXPECT_EQ(popup->heartText->text, "1");
  // Closing without a refill counts as a failed one.
  popup->ClickClose();
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(succeeded, 0);

  users->SetItem(ItemType::Coin, 100);
  // The second show must start clean. It ends in success, and the failure count stays at 1, so
  // each show reports a single outcome.
  popup->Show(data);
  popup->ClickRefillByCoin();
  EXPECT_EQ(users->GetAmountItem(ItemType::Coin), 40) << "charged the 60 shown";
  EXPECT_EQ(hearts->CurrentHeart(), 5);
  EXPECT_EQ(succeeded, 1);
  EXPECT_EQ(failed, 1);
  EXPECT_TRUE(popup->IsHide());
}

TEST_F(HeartManagerTest, ALifeLostAtTheCalendarsEndCountsDownToItAndNeverFails) {
  // Ten minutes before the calendar ends in local time, so a start plus 30 minutes cannot be
  // represented.
  clock->SetUtcNow(engine::DateTime(9999, 12, 31, 21, 50, 0, 0, engine::DateTimeKind::Utc));  // 23:50 local
  hearts->LoseAHeart();
  EXPECT_EQ(hearts->CurrentHeart(), 4);
  const engine::TimeSpan left = hearts->GetTimeRemaining();
  EXPECT_GT(left, engine::TimeSpan::Zero());
  EXPECT_LE(left, engine::TimeSpan::FromMinutes(10)) << "the calendar ends before the period does";
  // UTC moves to 22:50 and is still valid, but the local time would be 00:50 on a day past the
  // calendar's end. No life is gained and the remaining time does not turn negative.
  clock->Advance(engine::TimeSpan::FromHours(1));
  RunFrames(60);
  EXPECT_EQ(hearts->CurrentHeart(), 4);
  EXPECT_GE(hearts->GetTimeRemaining(), engine::TimeSpan::Zero());
}
