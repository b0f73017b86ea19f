// The season pass on its records: ranks filled by wins, claims paid at most
// once, the gold pass and the lives, the final bonus, and the season event's
// start, restart, expiry and the season left behind while the app was closed.
#include "game/features/master_pass/master_pass_manager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "game/features/events/user_event.hpp"
#include "game/features/hearts/heart_manager.hpp"
#include "game/features/profile/profile_manager.hpp"
#include "game/features/master_pass/event_master_pass.hpp"
#include "game/features/master_pass/master_pass_feature.hpp"
#include "game/features/master_pass/master_pass_templates.hpp"
#include "game/features/master_pass/master_pass_test_support.hpp"
#include "game/features/master_pass/panel_mini_master_pass.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/services/shop_test_support.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "tests/support/outside_values.hpp"

namespace Velmora::Features::MasterPass {
namespace {

using Hearts::HeartManager;
using ZIDeroRor::Data::Item;
using ZIDeroRor::Data::ItemType;

// Builds one rank per number, with free coins of 10, 20, 30 and so on and ten times that as
// premium. Ranks({1, 1}) thus pays 10 and 100 for rank 0, and 20 and 200 for rank 1, so a coin
// total shows which rewards were paid.
std::vector<MasterPassItem> Ranks(std::initializer_list<int> points) {
  std::vector<MasterPassItem> ranks;
  int coins = 10;
  for (const int p : points) {
    ranks.push_back({p, {{ItemType::Coin, coins}}, {{ItemType::Coin, coins * 10}}});
    coins += 10;
  }
  return ranks;
}

// Drives the season through its real event and records what the manager announces. The lists and
// counters below are not cleared by Restart, so they add up over the runs of one test.
class SeasonTest : public ShopSessionFixture {
 protected:
  // Shared with the event, so a test may set fields before Start, or replace the ranks of a
  // running season as a remote value would.
  std::shared_ptr<MasterPassConfig> season = ConfigWithOpenSeason(5);
  std::unique_ptr<EventMasterPass> event;
  std::shared_ptr<Events::UserEvent> userEvent;
  MasterPassManager* pass = nullptr;
  std::vector<int> completed;
  int progressNotices = 0;
  int ended = 0;

  // Set before the session starts, because the manager copies the id once when it initialises.
  SeasonTest() { config.GoldPassPackageId = "GoldPass"; }
  // The templates are registered globally and would otherwise carry over into the next test.
  ~SeasonTest() override { engine::Templates::Clear(); }

  // A run at `level`: the records, then the season's event initialised.
  void Start(int level = 5) {
    StartSession(level);
    RegisterMasterPassTemplates();
    session->AddComponent<ZIDeroRor::UI::BaseUIManager>();
    Restart();
  }
  // The event of a new run over the same data folder.
  void Restart() {
    event = CreateMasterPassEvent(session);
    event->config = season;
    // A fresh object filled from disk, so a season window from an earlier run can come only from
    // the saved file.
    userEvent = std::make_shared<Events::UserEvent>();
    event->userEvent = userEvent;
    auto load = ZIDeroRor::Data::InitAndLoad(userEvent);
    ASSERT_TRUE(record_test::Finish(engine, load));
    auto init = event->Init();
    ASSERT_TRUE(record_test::Finish(engine, init));
    pass = event->Manager();
    // Below the unlock level there is no manager, and the listeners have nothing to attach to.
    // Since they are added after Init, whatever the event announces while initialising is not
    // recorded.
    if (pass == nullptr) return;
    pass->OnRankCompleted.Add(std::function<void(int, MasterPassItemStatus, bool)>(
        [this](int rank, MasterPassItemStatus, bool) { completed.push_back(rank); }));
    pass->OnProgressUpdated.Add(std::function<void(int, int, int)>([this](int, int, int) { ++progressNotices; }));
    pass->OnMasterPassEnded.Add(std::function<void(bool)>([this](bool) { ++ended; }));
  }
  // A new run: the last one's objects gone, its files kept.
  void NewRun(int level) {
    // The event goes before the session that holds its objects. `pass` points at the old manager
    // from here until Restart sets it again.
    event.reset();
    EndSession();
    StartSession(level);
    session->AddComponent<ZIDeroRor::UI::BaseUIManager>();
    Restart();
  }
  void Wins(int count) {
    // Goes through the listener manager as a real win does, so it also shows whether the pass is
    // registered at that moment.
    for (int i = 0; i < count; ++i) ListenerManager::Instance().Broadcast(ListenType::RequestUpdateMasterPassOnWin);
  }
  const UserMasterPass& Data() const { return pass->Data(); }
};

// The first four fields are the name and the input; the others are the state expected after the
// wins, with `entries` being the number of completed ranks and `completed` the order in which they
// were announced.
struct RankCase {
  const char* name;
  std::vector<int> ranks;
  int pointsPerLevel;
  int wins;
  int rank;
  int points;
  int entries;
  int total;
  std::vector<int> completed;
};

class RankFillTest : public SeasonTest, public ::testing::WithParamInterface<RankCase> {};

TEST_P(RankFillTest, WinsFillTheRanksInOrderAndCompleteEachOnce) {
  const RankCase& c = GetParam();
  season->Items.clear();
  for (const int p : c.ranks) season->Items.push_back({p, {{ItemType::Coin, 10}}, {}});
  season->PointsPerLevel = c.pointsPerLevel;
  Start();
  ASSERT_NE(pass, nullptr);
  Wins(c.wins);
  EXPECT_EQ(Data().CurrentRank, c.rank);
  EXPECT_EQ(Data().CurrentPoints, c.points);
  EXPECT_EQ(Data().CompletedRanks(), c.entries);
  EXPECT_EQ(Data().TotalLevelPassed, c.total);
  // The announced indices catch a rank completed twice or out of order, which the totals alone
  // would not show.
  EXPECT_EQ(completed, c.completed);
}

// In the first case three points use up rank 0's 3 and leave 0 at rank 1. In the second, 10 points
// shrink to 7, then 4, and are cut to 3 at the last rank, while the total stays 10. In the third,
// the rank completes at the third win and the other two raise the points from 3 to 5.
INSTANTIATE_TEST_SUITE_P(
    Season, RankFillTest,
    ::testing::Values(RankCase{"ThreeWinsCompleteTheFirstRank", {3, 5, 5}, 1, 3, 1, 0, 1, 3, {0}},
                      RankCase{"OneBigWinCompletesEveryRankCappedAtTheLast", {3, 3, 3}, 10, 1, 2, 3, 3, 10, {0, 1, 2}},
                      RankCase{"WinsAfterTheLastRankOnlyAddUp", {3}, 1, 5, 0, 5, 1, 5, {0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SeasonTest, AWinAfterTheLastRankSavesButTellsNothing) {
  season->Items = Ranks({2});
  Start();
  Wins(2);
  // The second win has completed the only rank. The third takes the early return in the rank
  // check, which skips the progress notice but not the save.
  const int notices = progressNotices;
  Wins(1);
  EXPECT_EQ(progressNotices, notices);
  EXPECT_EQ(completed, std::vector<int>{0});
  EXPECT_EQ(Data().TotalLevelPassed, 3);
}

TEST_F(SeasonTest, BelowTheUnlockLevelThereIsNoSeasonAndWinsCountNothing) {
  // One level short of the unlock level, so the event makes no manager at all.
  Start(4);
  EXPECT_EQ(pass, nullptr);
  EXPECT_FALSE(event->IsVisibleActive());
  EXPECT_FALSE(MasterPassManager::HasInstance());
}

TEST_F(SeasonTest, EachRewardIsPaidOnceWhateverIsTapped) {
  season->Items = Ranks({1, 1});
  Start();
  Wins(2);
  pass->ClaimFree(0);
  pass->ClaimFree(0);
  pass->ClaimPremium(1);  // no premium tier: nothing
  // Only rank 0's free 10 coins: the repeated claim and the premium claim were refused.
  EXPECT_EQ(Amount(ItemType::Coin), 10);
  pass->ActivatePremiumPass();
  pass->ClaimPremium(0);
  pass->ClaimPremium(0);
  // Rank 0's premium reward adds 100 once.
  EXPECT_EQ(Amount(ItemType::Coin), 110);
  pass->ClaimAllAvailable();  // what is left: rank 1's free 20 and premium 200
  pass->ClaimAllAvailable();
  // The first call adds 20 and 200 to the 110; the second finds both flags set on both ranks and
  // adds nothing.
  EXPECT_EQ(Amount(ItemType::Coin), 330);
  pass->ClaimFree(5);  // no such rank
  EXPECT_EQ(Amount(ItemType::Coin), 330);
}

// A remote value may shorten the ranks while the saved season holds more
// completed ones: only the ranks still configured are offered and paid.
TEST_F(SeasonTest, RanksShortenedInTheMiddleOfASeasonPayOnlyTheRanksLeft) {
  season->Items = Ranks({1, 1, 1});
  Start();
  Wins(3);
  ASSERT_EQ(Data().CompletedRanks(), 3);
  // Replaces the list under the running season, leaving three completed entries in the record and
  // one rank in the configuration.
  season->Items = Ranks({1});
  EXPECT_EQ(pass->GetCurrentRewardsCanClaimCount(), 1);
  pass->ClaimFree(2);
  pass->ActivatePremiumPass();
  pass->ClaimPremium(1);
  // Ranks 1 and 2 are completed in the record but lie past the shortened list, so neither claim
  // pays, with or without premium.
  EXPECT_EQ(Amount(ItemType::Coin), 0);
  pass->ClaimAllAvailable();
  EXPECT_EQ(Amount(ItemType::Coin), 110) << "rank 0's free and premium rewards";
}

TEST_F(SeasonTest, ClaimAllWithoutPremiumPaysTheFreeRewardsAndListsEveryCompletedRank) {
  season->Items = Ranks({1, 1, 5});
  Start();
  Wins(2);
  pass->ClaimFree(0);
  std::vector<int> ranks;
  std::vector<Item> paid;
  pass->OnClaimedAllAvailableRewards.Add(std::function<void(std::vector<int>, Items, bool)>(
      [&](std::vector<int> r, Items items, bool) { ranks = r, paid = items; }));
  int lastCount = -1;
  pass->OnNotifyAvailableRewardsCount.Add(std::function<void(int)>([&](int count) { lastCount = count; }));
  pass->ClaimAllAvailable();
  // Rank 0 is listed although its free reward was taken before, because its premium reward is
  // still open.
  EXPECT_EQ(ranks, (std::vector<int>{0, 1}));
  EXPECT_EQ(paid, (std::vector<Item>{{ItemType::Coin, 20}}));
  // 10 from the single claim and 20 from rank 1.
  EXPECT_EQ(Amount(ItemType::Coin), 30);
  EXPECT_EQ(lastCount, 0);
  // The premium flags must stay unset, or a gold pass bought later could not pay those rewards.
  for (const MasterPassItemStatus& status : *Data().Progress) EXPECT_FALSE(status.IsPremiumClaimed);
}

TEST_F(SeasonTest, AClaimAndItsPaymentLandInOneCommit) {
  season->Items = Ranks({1});
  Start();
  Wins(1);
  const auto claimed = [] {
    // Lets queued writes finish before the file is read, so a missing flag means that the claim
    // was not yet committed, not that the disk was slow.
    record_test::Drain();
    const std::string saved = record_test::DatJson(ZIDeroRor::Data::data_store::FilePathOf("UserMasterPass"));
    return saved.find("\"IsFreeClaimed\":true") != std::string::npos;
  };
  // Starts as true so that the test also fails if the payment never calls the listener.
  bool claimedAtThePayment = true;
  // The listener runs inside Pay, while its commit guard is still held.
  users->OnItemDataUpdated.Add(std::function<void(ItemType, int)>([&](ItemType, int) { claimedAtThePayment = claimed(); }));
  pass->ClaimFree(0);
  EXPECT_FALSE(claimedAtThePayment) << "nothing of the claim lands before its commit";
  EXPECT_TRUE(claimed());
}

TEST_F(SeasonTest, TheFinalBonusIsEveryPointTimesItsCoinsPaidOnceAfterTheSeasonWithPremium) {
  season->Items = Ranks({1, 1, 1});
  Start();
  Wins(1);
  pass->ActivatePremiumPass();
  // Written straight into the record in place of 2000 wins; at 10 coins a point the bonus is
  // 20000.
  pass->data->TotalLevelPassed = 2000;
  pass->ClaimFinalReward();  // the season still runs
  EXPECT_EQ(Amount(ItemType::Coin), 0);
  pass->EnterEndPhase();
  // Rank 0's free and premium rewards. The bonus is left out here and appears only in the
  // announced count below.
  EXPECT_EQ(pass->GetCurrentRewardsCanClaimCount(), 2);
  int count = -1;
  pass->OnNotifyAvailableRewardsCount.Add(std::function<void(int)>([&](int c) { count = c; }));
  pass->InvokeNotifyAvailableClaimableRewards();
  EXPECT_EQ(count, 3) << "two track rewards and the bonus";
  pass->ClaimFinalReward();
  pass->ClaimFinalReward();
  EXPECT_EQ(Amount(ItemType::Coin), 20000);
  // The claim announces the count again, now without the bonus.
  EXPECT_EQ(count, 2);
}

TEST_F(SeasonTest, TheGoldPassPackageActivatesPremiumOnceAndRaisesTheLivesBeforeFillingThem) {
  StartSession(5);
  // The lives have to exist before Restart, because the manager binds them to the premium tier
  // once, while the event starts the season.
  HeartManager* lives = session->AddComponent<HeartManager>();
  auto livesInit = lives->Init();
  ASSERT_TRUE(record_test::Finish(engine, livesInit));
  // One heart short, so the check at the end can tell filling from merely raising the maximum.
  lives->LoseAHeart();
  const int normalMax = lives->MaxHeart;
  // Set before Restart, since the tier handed to the lives carries this number.
  season->PremiumExtraHeart = 2;
  RegisterMasterPassTemplates();
  session->AddComponent<ZIDeroRor::UI::BaseUIManager>();
  Restart();
  ASSERT_NE(pass, nullptr);
  std::vector<std::string> order;
  pass->OnNotifyUnlockPremiumItems.Add(std::function<void(int)>([&](int) { order.push_back("unlock"); }));
  pass->OnNotifyChangeMaxHeart.Add(std::function<void(int)>([&](int) { order.push_back("max " + std::to_string(lives->MaxHeart)); }));
  const auto activated = MasterPassManager::OnPremiumPassActivated.Add(
      std::function<void()>([&] { order.push_back("activated " + std::to_string(lives->MaxHeart)); }));

  // A different package arrives through the same shop event and must leave the tier alone.
  shop->TakePackage("StarterPack", false);
  EXPECT_FALSE(Data().IsPremium);
  EXPECT_TRUE(order.empty());
  // Two purchases and a direct activation may produce only one round of notices.
  pass->TakePremiumPass();
  pass->TakePremiumPass();
  pass->ActivatePremiumPass();
  // The event is static while the handler refers to locals of this test, so it must not outlive
  // them.
  MasterPassManager::OnPremiumPassActivated.Remove(activated);
  EXPECT_TRUE(Data().IsPremium);
  EXPECT_FALSE(Data().IsFirstTimeClickPremiumItem);
  // The lives were bound during the start, before this test's handler, so the raised maximum is
  // already visible in the second notice.
  EXPECT_EQ(order, (std::vector<std::string>{"unlock", "max " + std::to_string(normalMax + 2),
                                             "activated " + std::to_string(normalMax + 2)}));
  EXPECT_EQ(lives->MaxHeart, normalMax + 2);
  EXPECT_EQ(lives->CurrentHeart(), normalMax + 2) << "filled to the raised maximum";
}

TEST_F(SeasonTest, ThePremiumTierUnlocksTheProfilesPremiumPictures) {
  StartSession(5);
  // Added before Restart for the same reason as the lives: the profile is bound once, when the
  // season starts.
  auto* profile = session->AddComponent<Profile::ProfileManager>();
  Profile::ProfileManager::ConnectTo(*users);
  auto profileInit = profile->Init();
  ASSERT_TRUE(record_test::Finish(engine, profileInit));
  auto unlocked = [&] {
    const std::vector<int>& avatars = profile->userProfile->AvatarsUnlocked;
    return std::find(avatars.begin(), avatars.end(), 100) != avatars.end();
  };
  // Makes sure the picture is locked beforehand, without which the last check would prove nothing.
  ASSERT_FALSE(unlocked());
  RegisterMasterPassTemplates();
  session->AddComponent<ZIDeroRor::UI::BaseUIManager>();
  Restart();
  ASSERT_NE(pass, nullptr);
  pass->ActivatePremiumPass();
  EXPECT_TRUE(unlocked());
}

TEST_F(SeasonTest, AFirstStartInAnOpenWindowStartsASeasonThatARestartContinues) {
  season->Items = Ranks({5});
  Start();
  ASSERT_NE(pass, nullptr);
  EXPECT_EQ(Data().State, Status::Ongoing);
  ASSERT_TRUE(event->visibleTime.has_value());
  // The event stays visible without an end; the season's own window is a separate value, kept in
  // the user's event record.
  EXPECT_EQ(event->visibleTime->ExpiredTime, engine::DateTime::MaxValue());
  ASSERT_TRUE(userEvent->GetEventActiveTime(Events::GameEventType::MasterPass).has_value());
  EXPECT_TRUE(event->IsVisibleActive());
  Wins(2);
  pass->ActivatePremiumPass();

  // All objects are rebuilt, so the two points and the premium tier below can come only from the
  // saved files.
  NewRun(5);
  ASSERT_NE(pass, nullptr);
  EXPECT_EQ(Data().State, Status::Ongoing);
  EXPECT_EQ(Data().CurrentPoints, 2);
  EXPECT_TRUE(Data().IsPremium);
}

TEST_F(SeasonTest, AWindowExpiringDuringPlayEndsTheSeasonOnceAndTheCountdownReadsEnd) {
  Events::EventSchedule shortSeason;
  shortSeason.Days = 27;
  shortSeason.Hours = 11;
  shortSeason.DurationInMinutes = 61;  // 11:00 to 12:01 local, now 12:00
  season->EventTimes = {shortSeason};
  Start();
  ASSERT_NE(pass, nullptr);
  EXPECT_NE(event->GetRemainingActiveTime(), "End");
  EXPECT_EQ(event->GetRemainingTimeSpan(), engine::TimeSpan::FromMinutes(1));
  // One minute past the end of the window, which the event notices on its next tick.
  clock->Advance(engine::TimeSpan::FromMinutes(2));
  event->OnTick();
  // The second tick finds the season already ended, so the end must still be announced only once.
  event->OnTick();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(Data().State, Status::Ended);
  EXPECT_TRUE(Data().ShouldShowFinalRewards);
  EXPECT_EQ(event->GetRemainingActiveTime(), "End");
  EXPECT_EQ(event->GetRemainingTimeSpan(), engine::TimeSpan());
  // Ending the season removed the win listener, so this broadcast does not reach the pass.
  Wins(1);
  EXPECT_EQ(Data().TotalLevelPassed, 0) << "an ended season counts no wins";
}

TEST_F(SeasonTest, ASeasonLeftBehindIsEndedOrPaysWhatItEarnedBeforeTheNextOne) {
  Events::EventSchedule first;
  first.Days = 27;
  first.DurationInMinutes = 24 * 60;  // all of the 27th
  season->EventTimes = {first};
  season->Items = Ranks({1, 5});
  Start();
  Wins(1);  // rank 0's free 10 coins earned, not claimed

  // Closed until the 28th, when no window is open: the end phase.
  clock->Advance(engine::TimeSpan::FromDays(1));
  NewRun(5);
  ASSERT_NE(pass, nullptr);
  EXPECT_EQ(Data().State, Status::Ended);
  EXPECT_EQ(Data().CompletedRanks(), 1) << "kept for its claim";
  // The manager exists for the sake of the open claims although the event itself is no longer
  // active.
  EXPECT_FALSE(event->IsActive());

  // Closed again until a new window is open: what was earned is paid first.
  Events::EventSchedule second;
  second.Days = 29;
  second.DurationInMinutes = 24 * 60;
  season->EventTimes = {second};
  // The clock now stands on the 29th, inside the second window.
  clock->Advance(engine::TimeSpan::FromDays(1));
  NewRun(5);
  ASSERT_NE(pass, nullptr);
  // Rank 0's free reward, paid while the event started and without a claim by the player.
  EXPECT_EQ(Amount(ItemType::Coin), 10);
  EXPECT_EQ(Data().State, Status::Ongoing);
  EXPECT_EQ(Data().CompletedRanks(), 0);
}

// Hostile remote values keep the shipped season, each field on its own: a
// rank without positive points or a free reward (the screen divides by the
// one and shows the other) refuses the list of ranks whole.
TEST(SeasonGate, HostileRemoteValuesKeepTheShippedSeason) {
  using outside_values::Json;
  const auto shipped = outside_values::Shipped<MasterPassConfig>("Config/MasterPassConfig");
  // The cases below address entries by position, up to index 9, so the shipped list has to hold
  // ten ranks.
  EXPECT_EQ(shipped.RankCount(), 10);
  const Json rank = engine::json::utility::ToValue(shipped.Items[0]);
  // Each case replaces one field of the shipped season: wrong sign, zero, too large, wrong type,
  // an empty list or one of 101 entries.
  const std::pair<const char*, Json> cases[] = {
      {"/PointsPerLevel", -1},          {"/PointsPerLevel", 0},
      {"/PointsPerLevel", INT32_MIN},   {"/PointsPerLevel", 1e308},
      {"/PointsPerLevel", "1"},         {"/PointsPerLevel", nullptr},
      {"/PremiumExtraHeart", -1},       {"/PremiumExtraHeart", INT32_MAX},
      {"/Items", Json::array()},        {"/Items", outside_values::HugeList(rank, 101)},
      {"/Items", 3},                    {"/Items/0/Points", 0},
      {"/Items/0/Points", INT64_MAX},   {"/Items/0/FreeReward", Json::array()},
      {"/Items/0", Json{{"Points", 3}}},    {"/Items/0/FreeReward/0/Amount", -50},
      {"/Items/9/PremiumReward", outside_values::HugeList(rank["FreeReward"][0], 101)},
      {"/FinalRewards", outside_values::HugeList(rank["FreeReward"][0], 101)},
      {"/EventTimes", outside_values::HugeList(engine::json::utility::ToValue(shipped.EventTimes[0]), 101)},
      {"/EventTimes/0/Days", 32},       {"/CoinRewardPerLevel", INT32_MAX},
      {"/CoinRewardPerLevel", -10},     {"/MaximumCoinsBonusConfig", 0},
  };
  // One value at a time, so a refusal can be traced to its field.
  for (const auto& [pointer, hostile] : cases) outside_values::ExpectKept(shipped, "master_pass", pointer, hostile);
}

// A saved season out of its ranges is refused whole (a rank of -1 once
// crashed the track); the record the app writes reads back.
TEST(SeasonGate, HostileSavedSeasonFieldsRefuseTheRecord) {
  using outside_values::Json;
  UserMasterPass season;
  season.Refresh();
  // The record is built at its upper limits: the last accepted rank index, 100 progress entries
  // and the largest point counts. The cases below go one step past them, with rank 100 and 101
  // entries.
  season.CurrentRank = 99;
  season.Progress = std::vector<MasterPassItemStatus>(100);
  season.CurrentPoints = season.TotalLevelPassed = INT32_MAX;
  const Json written = engine::json::utility::ToValue(season);
  UserMasterPass read;
  // The unchanged record must read back first; otherwise the refusals below could come from
  // something other than the replaced field.
  EXPECT_NO_THROW(engine::json::utility::FromJsonOverwrite(engine::json::Dump(written), read));
  EXPECT_EQ(read.CompletedRanks(), 100);
  const std::pair<const char*, Json> cases[] = {
      {"/State", 1000},           {"/CurrentPoints", -1},       {"/CurrentPoints", INT64_MAX},
      {"/CurrentRank", -1},       {"/CurrentRank", 100},        {"/CurrentRank", 1e308},
      {"/CurrentRank", "0"},      {"/Progress", outside_values::HugeList(written["Progress"][0], 101)},
      {"/Progress", 0},           {"/TotalLevelPassed", INT32_MIN},
  };
  for (const auto& [pointer, hostile] : cases) outside_values::ExpectRefused<UserMasterPass>(written, pointer, hostile);
}

TEST_F(SeasonTest, TheMiniPanelFollowsTheProgressOnceAScreenAsksForIt) {
  season->Items = Ranks({5});
  Start();
  // The panel already exists at this point, but without a container it is neither moved nor shown.
  EXPECT_EQ(pass->RequestMiniPanel(nullptr), nullptr);
  engine::GameObject* holder = engine::GameObject::CreateUI("Holder", session);
  PanelMiniMasterPass* panel = pass->RequestMiniPanel(holder);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->gameObject().activeSelf());
  Wins(2);
  // Two wins of one point each against a rank of 5, received through the manager's progress event.
  EXPECT_EQ(panel->progressText->text, "2/5");
}

TEST_F(SeasonTest, SchedulesAreReadInTheirListedOrder) {
  Events::EventSchedule later;
  later.Days = 28;
  later.DurationInMinutes = 60;
  Events::EventSchedule open;
  open.Days = 1;
  open.DurationInMinutes = 60 * 24 * 40;
  season->EventTimes = {later, open};
  // The 28th is still to come and is listed first, so it decides, although the second schedule is
  // open: it runs for 40 days from the 1st.
  EXPECT_EQ(season->CanStart(engine::DateTime::MinValue()), Events::GameEventStartResult::NotReadyToStart);
  season->EventTimes = {open, later};
  EXPECT_EQ(season->CanStart(engine::DateTime::MinValue()), Events::GameEventStartResult::ReadyToStart);
  // The same open window gives a different answer depending on the time passed in.
  EXPECT_EQ(season->CanStart(engine::DateTime::MaxValue()), Events::GameEventStartResult::HasStarted);
}

}  // namespace
}  // namespace Velmora::Features::MasterPass

namespace Velmora::Features::MasterPass {
namespace {

// A season keeps its own window, whatever the clock says at a start in
// between: bought on the 10th of December (its window the 1st to the 21st),
// a start on another clock, then a start back inside the window and a win.
struct SeasonStory {
  const char* name;
  engine::DateTime between;  // local
  // GoogleTest finds this function through the argument's type and prints the name in place of the
  // raw bytes of the struct.
  friend void PrintTo(const SeasonStory& story, std::ostream* os) { *os << story.name; }
};

class SeasonStoryTest : public SeasonTest, public ::testing::WithParamInterface<SeasonStory> {
 protected:
  void SetUp() override {
    Events::EventSchedule monthly;
    monthly.Days = 1;
    // Twenty days from the 1st, so the window closes as the 21st begins and the next month opens
    // another one.
    monthly.DurationInMinutes = 20 * 24 * 60;
    season->EventTimes = {monthly};
    season->Items = Ranks({5});
  }
  void ToLocal(engine::DateTime local) { clock->SetLocalNow(local); }
};

TEST_P(SeasonStoryTest, TheGoldPassAndThePointsStayWithTheirWindow) {
  ToLocal(engine::DateTime(2026, 12, 10, 12, 0, 0, 0, engine::DateTimeKind::Local));
  Start();
  ASSERT_NE(pass, nullptr);
  // Two of the five points, so the rank stays open and the points can be followed through both
  // restarts.
  Wins(2);
  pass->ActivatePremiumPass();
  const auto window = userEvent->GetEventActiveTime(Events::GameEventType::MasterPass);
  ASSERT_TRUE(window.has_value());

  ToLocal(GetParam().between);
  NewRun(5);
  ASSERT_NE(pass, nullptr);
  // Only Ended is ruled out here, because the state on the clock in between may differ from case
  // to case.
  EXPECT_NE(Data().State, Status::Ended) << "nothing ends the season before its own end";
  EXPECT_TRUE(Data().IsPremium);
  EXPECT_EQ(Data().CurrentPoints, 2);
  const auto kept = userEvent->GetEventActiveTime(Events::GameEventType::MasterPass);
  ASSERT_TRUE(kept.has_value());
  // The start and the end are compared with the first run's, which would show a window worked out
  // anew from the other clock.
  EXPECT_EQ(kept->StartTime, window->StartTime);
  EXPECT_EQ(kept->ExpiredTime, window->ExpiredTime);

  ToLocal(engine::DateTime(2026, 12, 15, 12, 0, 0, 0, engine::DateTimeKind::Local));
  NewRun(5);
  ASSERT_NE(pass, nullptr);
  EXPECT_EQ(Data().State, Status::Ongoing);
  EXPECT_TRUE(Data().IsPremium) << "the gold pass belongs to the window it was bought in";
  Wins(1);
  // The two points from the first run and this one.
  EXPECT_EQ(Data().CurrentPoints, 3) << "wins count again in the window";
  // Counts the ends announced after each start; ends during a start are covered by the state
  // checks above.
  EXPECT_EQ(ended, 0);
}

// The 10th of November and the December of the year before lie in windows of their own, the 30th
// of November lies in none, and the 20th of December is still inside the window of the purchase.
INSTANTIATE_TEST_SUITE_P(
    Clocks, SeasonStoryTest,
    ::testing::Values(
        SeasonStory{"AMonthEarlierInTheLastWindow", engine::DateTime(2026, 11, 10, 12, 0, 0, 0, engine::DateTimeKind::Local)},
        SeasonStory{"InTheGapBefore", engine::DateTime(2026, 11, 30, 12, 0, 0, 0, engine::DateTimeKind::Local)},
        SeasonStory{"AYearEarlier", engine::DateTime(2025, 12, 10, 12, 0, 0, 0, engine::DateTimeKind::Local)},
        SeasonStory{"LaterInTheWindow", engine::DateTime(2026, 12, 20, 12, 0, 0, 0, engine::DateTimeKind::Local)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SeasonTest, ADamagedSeasonRecordInsideItsWindowStartsTheSeasonAfresh) {
  season->Items = Ranks({5});
  Start();
  ASSERT_NE(pass, nullptr);
  Wins(2);
  // Writes still queued must be finished now, or one of them could replace the damaged file later.
  record_test::Drain();
  // Taken while the pass still exists, since the reset below ends it.
  const std::filesystem::path file = pass->data->FilePath();
  event.reset();
  EndSession();
  // Only the pass record is damaged. The user's event record, which holds the season's window,
  // stays readable.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a record";

  StartSession(5);
  session->AddComponent<ZIDeroRor::UI::BaseUIManager>();
  Restart();
  ASSERT_NE(pass, nullptr);
  EXPECT_EQ(Data().State, Status::Ongoing) << "a fresh season, not a dead one";
  Wins(1);
  // One point and not three: nothing of the earlier wins is carried over.
  EXPECT_EQ(Data().CurrentPoints, 1);
}

}  // namespace
}  // namespace Velmora::Features::MasterPass
