/*
 * Runs the race with a hand-moved clock, a fake profile and scripted falls, so that results are
 * exact. RoadRaceFixture sets up the saves, the user data and a race of 5 racers over 3 stones;
 * its StartApp repeats the app's start over the same saves, which shows what a restart keeps and
 * what a new window replaces. The parameterised races play a string of one-letter steps and
 * compare the end state with the expected one. The profile draw, the stones' spots, the reward
 * popup's cards and the opponents' sessions are tested without that fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/time/device_clock.hpp"
#include "game/features/events/user_event.hpp"
#include "game/features/player_profile.hpp"
#include "game/features/road_race/local_bot_simulation_profile.hpp"
#include "game/features/road_race/player_card_progress_animation.hpp"
#include "game/features/road_race/popup_road_race_reward.hpp"
#include "game/features/road_race/road_race_lose_progress_view_model.hpp"
#include "game/features/road_race/road_race_manager.hpp"
#include "game/features/road_race/road_race_time_based_event.hpp"
#include "kit/data/record_test_support.hpp"
#include "kit/data/shipped_config.hpp"
#include "kit/data/save_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velmora::Features::RoadRace {
namespace {

// A window every month from `day` at midnight.
Events::EventSchedule Monthly(int day, int minutes) { return {.Days = day, .DurationInMinutes = minutes}; }
using ZIDeroRor::Data::ItemType;
using ZIDeroRor::Data::UserDataManager;

// 2026-03-04 10:00 local (UTC+1), inside the month's window from the 1st.
const engine::DateTime kMarch4 = engine::DateTime(2026, 3, 4, 9, 0, 0, 0, engine::DateTimeKind::Utc);

// The profile as the race sees it: the player's name and equipped pictures,
// and the opponents' names and pictures in the order it hands them out.
class RaceProfile : public PlayerProfile {
 public:
  std::string name = "User0042";
  // Avatar 4 and background 6, values the opponents' draws below never give, so a mix-up between
  // player and opponents shows.
  ProfileImageIndexData equipped{4, 6, 2};
  int imagesDrawn = 0;
  // One entry for each call of GetRandomNicknames, so its size also tells how often the list was
  // asked.
  std::vector<int> nicknameLimits;
  const std::string& UserName() const override { return name; }
  bool HasChangedName() const override { return false; }
  void UpdateName(const std::string& value) override { name = value; }
  void UpdateNamePending(const std::string& value) override { name = value; }
  void ConfirmName() override {}
  void RestoreName(const std::string& value, bool) override { name = value; }
  std::string UserProfileDataJson() const override { return "{}"; }
  bool TryOverwriteData(const std::string&) override { return false; }
  void RefreshData() override {}
  ProfileImageIndexData GetProfileImageIndexData() const override { return equipped; }
  // The counter goes up before it is used: the first draw gives avatar 11 and background 21. As
  // the roster is filled in id order, the first opponents built get 10 + id and 20 + id.
  ProfileImageIndexData GetRandomProfileImageIndexData() override {
    ++imagesDrawn;
    return {10 + imagesDrawn, 20 + imagesDrawn, 2};
  }
  std::string GetAvatarSpriteFromIndex(int id) const override { return "avatar_" + std::to_string(id); }
  std::string GetBackgroundSpriteFromIndex(int id) const override { return "background_" + std::to_string(id); }
  // Notes the limit but does not apply it. Names count from "Bot1", so name and id agree for each
  // opponent.
  std::vector<std::string> GetRandomNicknames(int count, int maxNameLength) override {
    nicknameLimits.push_back(maxNameLength);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back("Bot" + std::to_string(i + 1));
    return names;
  }
};

// Sets up one race per test. The managers are components owned by their game objects, so the raw
// pointers here only refer to them; the event is owned by the fixture and made again at each
// start.
class RoadRaceFixture : public EngineFixture {
 protected:
  RaceProfile profile;
  std::shared_ptr<engine::ManualClock> clock =
      std::make_shared<engine::ManualClock>(kMarch4, engine::TimeZone::FixedOffset(engine::TimeSpan::FromHours(1)));
  std::shared_ptr<RoadRaceConfig> config = std::make_shared<RoadRaceConfig>();
  std::deque<int> falls;  // the falls drawn on each win, in order
  UserDataManager* users = nullptr;
  RoadRaceManager* race = nullptr;
  std::unique_ptr<RoadRaceTimeBasedEvent> event;

  void SetUp() override {
    // The clock and the profile are in place before a manager or the event is made, since joining
    // and choosing the window read them.
    engine::DeviceClock::SetCurrent(clock);
    PlayerProfile::SetCurrent(&profile);
    // One player and four opponents, with ids 1 to 4: few enough to trace each fall by hand.
    config->MaxParticipants = 5;
    config->TotalLevels = 3;
    config->MinDropNumberRange = 0;
    config->MaxDropNumberRange = 20;
    config->LevelUnlock = 5;
    config->HasActiveDuration = true;
    // 14 * 24 * 60 = 20160 minutes is 14 days, so the windows touch: March 1st to the 15th, then
    // the 15th to the 29th.
    config->EventTimes = {Monthly(1, 14 * 24 * 60), Monthly(15, 14 * 24 * 60)};
    auto* app = engine::GameObject::Create("App");
    auto* saves = app->AddComponent<ZIDeroRor::Save::SaveManager>();
    auto savesInit = saves->Init();
    ASSERT_TRUE(record_test::Finish(engine, savesInit));
    users = app->AddComponent<UserDataManager>();
    auto usersInit = users->Init();
    ASSERT_TRUE(record_test::Finish(engine, usersInit));
    // Exactly the unlock level, the lowest that gets a race. It has to be set before StartApp,
    // because the event's Init decides whether a race begins.
    users->SetCurrentLevel(5);
    StartApp();
  }
  void TearDown() override {
    // The profile is a member of the fixture, so the global pointer to it would dangle once the
    // test is over.
    PlayerProfile::SetCurrent(nullptr);
    engine::DeviceClock::SetCurrent(nullptr);
  }

  // A start of the app over the same data folder: a new manager and event.
  void StartApp() {
    // The old manager goes at once and not at some later frame, so two of this singleton never
    // exist together.
    if (race != nullptr) engine::DestroyImmediate(&race->gameObject());
    race = engine::GameObject::Create("Race")->AddComponent<RoadRaceManager>();
    // The configuration is shared and not copied, so a test that changes its EventTimes afterwards
    // reaches the running race as well.
    race->eventConfig = config;
    // The fall count is scripted; every other draw takes its lowest value.
    race->draw = [this](int min, int max) {
      // A fall draw is known by its range, 0 to 20 here, which differs from the 0 to 100 of the
      // session draw. With the script used up the lowest value, 0, is returned and nobody falls.
      if (min == config->MinDropNumberRange && max == config->MaxDropNumberRange && !falls.empty()) {
        const int drawn = falls.front();
        falls.pop_front();
        return drawn;
      }
      return min;
    };
    event = std::make_unique<RoadRaceTimeBasedEvent>();
    // Init compares the saved race with the clock and the schedules, then keeps, replaces or
    // clears it. The configuration and the draw are therefore set above.
    auto init = event->Init();
    ASSERT_TRUE(record_test::Finish(engine, init));
  }
  // The assertion ends only this helper and not the calling test, so tests that index the roster
  // check its size first.
  void Join() {
    auto join = race->JoinRace();
    ASSERT_TRUE(record_test::Finish(engine, join));
  }
  const std::vector<RoadRaceEventUserData>& Roster() const { return race->eventData->PlayerDatas; }
};

// One race: the steps to play, the falls for its wins, and the state expected after the last step.
struct RaceCase {
  const char* name;
  const char* steps;  // j join, w win, f give up, c claim, e the window ends, r restart
  std::vector<int> falls;
  int playerStones;
  std::vector<int> topPlayers;
  int playing;       // racers not fallen
  int rewardCoin;    // the player's share
  bool claimable;
  int coinsPaid;
  // GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
  friend void PrintTo(const RaceCase& c, std::ostream* os) { *os << c.name; }
};

// Gives each RaceCase a fixture of its own, so no saved race passes from one case to the next.
class RoadRaceTest : public RoadRaceFixture, public ::testing::WithParamInterface<RaceCase> {};

TEST_P(RoadRaceTest, TheFieldMovesOnThePlayersWinsAndTheFinishersShareThePool) {
  const RaceCase& c = GetParam();
  // Filled before the steps run, because each win that counts takes one value from the front.
  falls.assign(c.falls.begin(), c.falls.end());
  // Coins are compared as a difference, so the balance a new user starts with does not matter.
  const int coinsBefore = users->GetAmountItem(ItemType::Coin);
  for (const char step : std::string(c.steps)) {
    switch (step) {
      case 'j': Join(); break;
      case 'w': race->PlayerWinLevel(); break;
      case 'f': race->SetEventFailed(); break;
      case 'c': race->ClaimReward(); break;
      // March 24th lies in the second window, yet the race is tied to the first, which ended on
      // the 15th; without a restart no new race takes its place.
      case 'e': clock->Advance(engine::TimeSpan::FromDays(20)); break;
      case 'r': StartApp(); break;
    }
  }
  EXPECT_EQ(race->CurrentUserLevelProgress(), c.playerStones);
  // Holds ids in finishing order. The player moves before the opponents on a win, so 0 comes
  // first.
  EXPECT_EQ(race->eventData->TopPlayers, c.topPlayers);
  EXPECT_EQ(race->ExistPlayingPlayer(), c.playing);
  EXPECT_EQ(race->GetRewardCoin(), c.rewardCoin);
  EXPECT_EQ(race->IsClaimableReward(), c.claimable);
  EXPECT_EQ(users->GetAmountItem(ItemType::Coin) - coinsBefore, c.coinsPaid);
  // Starts at 2 to compare opponents only: entry 0 is the player, who keeps that place whatever
  // the stones.
  for (std::size_t i = 2; i < Roster().size(); ++i)
    EXPECT_GE(Roster()[i - 1].LevelProgress, Roster()[i].LevelProgress) << "opponents sorted by stones";
}

// Traced for falls {2, 1, 9}: ids 1 and 2 fall on the first win, id 3 on the second, and on the
// third the 9 is cut to the one opponent left, id 4, so the player keeps the whole 2000. With {2,
// 0, 0} ids 3 and 4 finish as well and each share is 2000 / 3 = 666, the remainder dropped. After
// a give-up the player still counts as playing: 3 opponents and the player make 4.
INSTANTIATE_TEST_SUITE_P(
    Races, RoadRaceTest,
    ::testing::Values(
        RaceCase{"NobodyFallsAndAllShare", "jwww", {0, 0, 0}, 3, {0, 1, 2, 3, 4}, 5, 400, true, 0},
        RaceCase{"FallsTakeTheLowestIdsFirstAndThePlayerWinsAlone", "jwww", {2, 1, 9}, 3, {0}, 1, 2000, true, 0},
        RaceCase{"ThreeFinishersShareWithIntegerDivision", "jwww", {2, 0, 0}, 3, {0, 3, 4}, 3, 666, true, 0},
        RaceCase{"TheFinishIsTheCapAndALaterWinChangesNothing", "jwwwwc", {0, 0, 0, 0}, 3, {0, 1, 2, 3, 4}, 5, 400,
                 false, 400},
        RaceCase{"AWinBeforeJoiningChangesNothing", "w", {}, 0, {}, 0, 2000, false, 0},
        RaceCase{"AWinAfterGivingUpChangesNothing", "jwfw", {1, 1}, 1, {}, 4, 2000, false, 0},
        RaceCase{"AWinAfterTheWindowChangesNothing", "jwew", {0, 0}, 1, {}, 5, 2000, false, 0},
        RaceCase{"ARestartMidRaceKeepsIt", "jwrw", {1, 0}, 2, {}, 4, 2000, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The same panel is asked before and after the join, so its commands have to follow the race's
// state and not the state at their creation.
TEST_F(RoadRaceFixture, TheRacePanelWarnsOnlyAJoinedRaceAndItsGiveUpLosesIt) {
  auto* panel = engine::GameObject::CreateUI("RoadRacePanel")->AddComponent<RoadRaceLoseProgressViewModel>();
  EXPECT_FALSE(panel->OnSwipeToShowLoseProgressCommand().CanExecute()) << "never joined: no warning";
  EXPECT_FALSE(panel->OnGiveUpCommand().CanExecute());
  Join();
  ASSERT_TRUE(panel->OnSwipeToShowLoseProgressCommand().CanExecute());
  panel->OnSwipeToShowLoseProgressCommand().Execute();
  EXPECT_FALSE(panel->OnSwipeToShowLoseProgressCommand().CanExecute()) << "once per leave";
  ASSERT_TRUE(panel->OnGiveUpCommand().CanExecute());
  panel->OnGiveUpCommand().Execute();
  EXPECT_TRUE(race->IsEventFailed());
  EXPECT_EQ(panel->UserTryToGiveUpCount(), 0);
  EXPECT_FALSE(panel->OnPlayOnCommand().CanExecute()) << "a lost race has nothing left at stake";
}

TEST_F(RoadRaceFixture, JoiningSavesTheJoinWithItsRoster) {
  Join();
  // A second record is loaded instead of looking at the manager's own, so the test sees what was
  // saved and not what is merely in memory.
  UserRoadRaceQuest saved;
  saved.Init();
  auto load = saved.Load();
  ASSERT_TRUE(record_test::Finish(engine, load));
  EXPECT_FALSE(saved.isFirstTimeJoin);
  ASSERT_EQ(saved.PlayerDatas.size(), 5u);
  EXPECT_EQ(saved.PlayerDatas[0].UserID, 0);
  EXPECT_EQ(saved.PlayerDatas[4].UserID, 4);
  EXPECT_EQ(saved.PlayerDatas[0].Name, "User0042");
  EXPECT_EQ(saved.PlayerDatas[4].Name, "Bot4");
}

TEST_F(RoadRaceFixture, ThePlayerIsTheProfileAtEachShowingAndTheOpponentsTakeItsNamesAndPictures) {
  Join();
  ASSERT_EQ(Roster().size(), 5u);
  EXPECT_EQ(Roster()[0].Name, "User0042");
  EXPECT_EQ(Roster()[0].AvatarIdx, 4);
  EXPECT_EQ(Roster()[0].BackgroundIdx, 6);
  // The single entry shows one call for all four names, made without a length limit.
  EXPECT_EQ(profile.nicknameLimits, std::vector<int>{std::numeric_limits<int>::max()})
      << "one list load for the field, each name one draw";
  for (int id = 1; id < 5; ++id) {
    const RoadRaceEventUserData& bot = Roster()[static_cast<std::size_t>(id)];
    EXPECT_EQ(bot.Name, "Bot" + std::to_string(id));
    EXPECT_EQ(bot.AvatarIdx, 10 + id) << "the profile's catalogue draw";
    EXPECT_EQ(bot.BackgroundIdx, 20 + id);
  }

  // The roster holds a copy of the profile's data. The change shows only after
  // UpdateMainUserProfileData, which touches entry 0 alone.
  profile.name = "Scrappy";
  profile.equipped = {9, 3, 2};
  race->PlayerProgressController().UpdateMainUserProfileData();
  EXPECT_EQ(Roster()[0].Name, "Scrappy");
  EXPECT_EQ(Roster()[0].AvatarIdx, 9);
  EXPECT_EQ(Roster()[0].BackgroundIdx, 3);
  EXPECT_EQ(Roster()[1].Name, "Bot1") << "the opponents keep theirs";
}

TEST_F(RoadRaceFixture, AJoinedRaceSavedWithoutItsRosterIsRebuiltAndNeverStepsPastTheEnd) {
  race->eventData->isFirstTimeJoin = false;  // an older build saved the join before the roster
  race->PlayerWinLevel();
  EXPECT_TRUE(Roster().empty());
  // The join flag is already set here, but with an empty roster the join still builds the field
  // instead of returning early.
  Join();
  ASSERT_EQ(Roster().size(), 5u);
  race->PlayerWinLevel();
  EXPECT_EQ(race->CurrentUserLevelProgress(), 1);
}

// Walks one set of saves through March by moving the clock and starting the app again. Each step
// builds on the race the step before left behind, so the order of the blocks matters.
TEST_F(RoadRaceFixture, EachStartKeepsReplacesOrClearsTheRaceByItsWindow) {
  const std::int64_t firstStart = race->eventData->startTimeTick;
  EXPECT_EQ(engine::DateTime(firstStart), engine::DateTime(2026, 3, 1));
  EXPECT_TRUE(event->IsActive());
  Join();

  clock->Advance(engine::TimeSpan::FromDays(1));
  StartApp();
  EXPECT_EQ(race->eventData->startTimeTick, firstStart) << "the same window keeps the race";
  EXPECT_FALSE(race->IsFirstTimeJoin());

  // From the 5th to the 19th, inside the window that opened on the 15th.
  clock->Advance(engine::TimeSpan::FromDays(14));
  StartApp();
  EXPECT_EQ(engine::DateTime(race->eventData->startTimeTick), engine::DateTime(2026, 3, 15));
  EXPECT_TRUE(race->IsFirstTimeJoin()) << "a later window begins a new race";
  EXPECT_TRUE(Roster().empty());
  const std::int64_t secondStart = race->eventData->startTimeTick;
  Join();

  clock->Advance(-engine::TimeSpan::FromDays(6));  // the 13th: the last window's days
  StartApp();
  EXPECT_EQ(race->eventData->startTimeTick, secondStart) << "a start before the race's window changes nothing saved";
  EXPECT_FALSE(race->IsFirstTimeJoin());
  clock->Advance(engine::TimeSpan::FromDays(6));
  StartApp();
  EXPECT_EQ(race->eventData->startTimeTick, secondStart);
  EXPECT_FALSE(race->IsFirstTimeJoin()) << "back in its window: the same race";

  // A schedule without the 15th no longer describes the saved race's window, so the kept start
  // shows that the race relies on its own saved times.
  config->EventTimes = {Monthly(28, 60)};
  StartApp();
  EXPECT_EQ(race->eventData->startTimeTick, secondStart) << "the race keeps its window whatever the schedules say";
  clock->Advance(engine::TimeSpan::FromDays(11));  // the 30th: its window is over, none open
  StartApp();
  EXPECT_EQ(race->eventData->startTimeTick, 0) << "no window open: no race";
  EXPECT_FALSE(event->IsActive());
  EXPECT_EQ(event->GetRemainingTime(), "End");

  // The new window covers the 30th, so only the level, 4 against the required 5, can keep a race
  // from starting.
  users->SetCurrentLevel(4);
  config->EventTimes = {Monthly(1, 31 * 24 * 60)};
  StartApp();
  EXPECT_EQ(race->eventData->startTimeTick, 0) << "below the unlock level: no race";
}

// All five racers finish, so the unpaid share is 2000 / 5 = 400. The clock moves to March 18th, in
// the second window, and the start pays the share before the new race replaces the old one.
TEST_F(RoadRaceFixture, AFinishedRaceWhosePrizeWasNotPaidIsPaidWhenANewWindowOpens) {
  falls = {0, 0, 0};
  Join();
  for (int i = 0; i < 3; ++i) race->PlayerWinLevel();
  ASSERT_TRUE(race->IsClaimableReward());
  const int coins = users->GetAmountItem(ItemType::Coin);
  clock->Advance(engine::TimeSpan::FromDays(14));
  StartApp();
  EXPECT_EQ(users->GetAmountItem(ItemType::Coin) - coins, 400);
  EXPECT_TRUE(race->IsFirstTimeJoin());
  EXPECT_FALSE(race->eventData->isClaimed) << "the new race is open";
}

// Calls TryStartEvent on one event object instead of StartApp, which would make a new event and
// lose the listener whose calls are counted.
TEST_F(RoadRaceFixture, ARaceClearedBetweenWindowsStillShowsItsIconWhenTheNextWindowStarts) {
  config->EventTimes = {Monthly(1, 14 * 24 * 60)};
  event->userEvent = std::make_shared<Events::UserEvent>();
  event->userEvent->Init();
  int shown = 0;
  event->OnEventStartVisible.Add(std::function<void(Events::BaseEvent*)>([&](Events::BaseEvent*) { ++shown; }));

  // March 24th: the only window ran from the 1st to the 15th.
  clock->Advance(engine::TimeSpan::FromDays(20));
  auto cleared = event->TryStartEvent();
  ASSERT_TRUE(record_test::Finish(engine, cleared));
  EXPECT_EQ(race->eventData->startTimeTick, 0) << "no window runs: the race is cleared";
  EXPECT_FALSE(event->IsVisibleActive());

  clock->Advance(engine::TimeSpan::FromDays(10));  // April 3rd
  auto started = event->TryStartEvent();
  ASSERT_TRUE(record_test::Finish(engine, started));
  EXPECT_EQ(engine::DateTime(race->eventData->startTimeTick), engine::DateTime(2026, 4, 1));
  EXPECT_EQ(shown, 1) << "the controller's wiring outlives the clearing";
  EXPECT_TRUE(event->IsVisibleActive());
}

// At level 10 the weights 1 and 3 add up to 4, so r runs from 0 to 4: 0 and 1 pick the first
// profile, 2 to 4 the second. The draw gets 5 as its upper value, one past the highest r. With no
// profiles the result is -1, which callers must not use as an index.
TEST(SimulationProfileAccessTest, AProfileIsDrawnByItsWeightForThePlayersLevel) {
  std::vector<BotSimulationWeightedProfile> profiles(2);
  profiles[0].Weights = {{1, 20, 1}};
  profiles[1].Weights = {{1, 20, 3}};
  const SimulationProfileAccess access(profiles);
  // The level range includes its upper end: 20 still finds weight 3, while 21 falls back to 1.
  EXPECT_EQ(SimulationProfileAccess::GetCorrectWeight(profiles[1], 20), 3);
  EXPECT_EQ(SimulationProfileAccess::GetCorrectWeight(profiles[1], 21), 1) << "outside every range";
  const int expected[] = {0, 0, 1, 1, 1};
  for (int r = 0; r <= 4; ++r) {
    int bound = -1;
    EXPECT_EQ(access.GetRandomProfileIndex(10, [&](int, int max) {
      bound = max;
      return r;
    }), expected[r]) << "r = " << r;
    EXPECT_EQ(bound, 5) << "r from 0 to the sum, both included";
  }
  const std::vector<BotSimulationWeightedProfile> none;
  EXPECT_EQ(SimulationProfileAccess(none).GetRandomProfileIndex(10, [](int min, int) { return min; }), -1);
}

TEST_F(EngineFixture, ACardStartsInsideItsStonesDiamondWhateverItsSize) {
  struct Case {
    const char* name;
    float width, height;
  };
  const Case cases[] = {{"wide", 360, 60}, {"square", 100, 100}, {"a line", 80, 0}, {"a point", 0, 0}};
  for (const Case& c : cases) {
    StoneZone zone{.position = {10, 240, 0}, .Offset = {0, 10, 0}, .Width = c.width, .Height = c.height};
    // The spot is random, so each shape is tried 200 times.
    for (int draw = 0; draw < 200; ++draw) {
      const engine::Vector3 spot = zone.RandomSpot();
      // Inside a diamond the distances from its centre, each as a part of the half width or half
      // height, add up to at most 1. For the wide one, 90 across and 15 up give 0.5 + 0.5, just on
      // the edge. A size of 0 counts as 0 to avoid dividing by it; the limit allows a little for
      // rounding.
      const float across = c.width > 0 ? std::abs(spot.x - 10) / (c.width / 2) : 0;
      const float up = c.height > 0 ? std::abs(spot.y - 250) / (c.height / 2) : 0;
      ASSERT_LE(across + up, 1.0001f) << c.name << ": centred on position + Offset";
      ASSERT_EQ(spot.z, 0) << c.name;
    }
  }
}

TEST_F(EngineFixture, TheRewardShowsThePlayerAndAsManyOtherWinnersAsItHasCards) {
  auto* popup = engine::GameObject::CreateUI("PopupRoadRaceReward")->AddComponent<PopupRoadRaceReward>();
  // Makes the few parts SetPlayerCard needs, hidden as the real template leaves them, so an active
  // card can only come from the call under test.
  const auto card = [&](const char* name) {
    auto* made = engine::GameObject::CreateUI(name, &popup->gameObject())->AddComponent<UIPlayerCard>();
    made->label = engine::GameObject::CreateUI("Name", &made->gameObject())->AddComponent<engine::Text>();
    made->gameObject().SetActive(false);
    return made;
  };
  popup->mainPlayerCard = card("PlayerCard");
  popup->anotherPlayerCards = {card("WinnerCard1"), card("WinnerCard2")};
  popup->txtReward = engine::GameObject::CreateUI("Share", &popup->gameObject())->AddComponent<engine::Text>();
  const RoadRaceEventUserData player{.UserID = 0, .Name = "User0042"};
  const auto racer = [](int id, const char* name) { return RoadRaceEventUserData{.UserID = id, .Name = name}; };

  popup->SetPlayerCard({racer(3, "Wen")}, player);
  EXPECT_EQ(popup->mainPlayerCard->label->text, "User0042");
  EXPECT_EQ(popup->anotherPlayerCards[0]->label->text, "Wen");
  EXPECT_FALSE(popup->anotherPlayerCards[1]->gameObject().activeSelf()) << "a card beyond the winners keeps its state";
  EXPECT_EQ(popup->txtReward->text, "You are sharing the reward with 1 other winners");

  // Three winners for two cards: the third has no card but is still counted in the text.
  popup->SetPlayerCard({racer(3, "Wen"), racer(5, "Hugo"), racer(9, "Priya")}, player);
  EXPECT_EQ(popup->anotherPlayerCards[1]->label->text, "Hugo");
  EXPECT_EQ(popup->txtReward->text, "You are sharing the reward with 3 other winners") << "counted beyond the cards";

  popup->SetPlayerCard({}, player);
  EXPECT_FALSE(popup->txtReward->gameObject().activeSelf()) << "no other winner: no sharing text";
}

// The debug look takes its own start and end ticks and derives the texts from the current time.
// The manual clock stands still, so the remaining times come out exact.
TEST_F(RoadRaceFixture, TheDebugLookReadsItsOwnWindowAgainstNowAndTheRaceSavesIt) {
  UserRoadRaceQuestDebug look;
  EXPECT_EQ(look.StartTime(), "01/01/0001 00:00:00") << "no tick: the minimum date-time";
  const std::int64_t now = engine::DeviceClock::Current()->Now().Ticks();
  const std::int64_t minute = engine::TimeSpan::TicksPerMinute;
  struct Case {
    std::int64_t start, end;
    const char* remaining;
    const char* status;
  };
  // The time left runs to the end even before the start, as in the first case. Units above the
  // largest non-zero one are dropped: 5 hours and 61 seconds read "5h 1m 1s", and 90 seconds "1m
  // 30s".
  const Case cases[] = {
      {now + minute, now + 2 * engine::TimeSpan::TicksPerDay + 3 * engine::TimeSpan::TicksPerHour, "2d 3h 0m", "Not Started"},
      {now - minute, now + 5 * engine::TimeSpan::TicksPerHour + 61 * engine::TimeSpan::TicksPerSecond, "5h 1m 1s", "Active"},
      {now - minute, now + 90 * engine::TimeSpan::TicksPerSecond, "1m 30s", "Active"},
      {now - minute, now + 9 * engine::TimeSpan::TicksPerSecond, "9s", "Active"},
      {now - 2 * minute, now - minute, "Ended", "Ended"},
  };
  for (const Case& c : cases) {
    look.UpdateTime(c.start, c.end);
    EXPECT_EQ(look.RemainingTime(), c.remaining);
    EXPECT_EQ(look.Status(), c.status) << c.remaining;
  }
  look.UpdateTime(engine::DateTime(2026, 3, 1).Ticks(), now);
  // The day comes before the month: this is March 1st.
  EXPECT_EQ(look.StartTime(), "01/03/2026 00:00:00");

  race->eventData->UserRoadRaceQuestDebug = look;
  race->eventData->Save();
  UserRoadRaceQuest saved;
  saved.Init();
  auto load = saved.Load();
  ASSERT_TRUE(record_test::Finish(engine, load));
  EXPECT_EQ(saved.UserRoadRaceQuestDebug.StartTimeTick(), look.StartTimeTick());
  EXPECT_EQ(saved.UserRoadRaceQuestDebug.EndTimeTick(), now);
}

TEST(LocalBotSimulationProfileTest, SessionsRepeatAndEveryShippedProfileReads) {
  LocalBotSimulationProfile profile;
  // Asking an empty list must give a default session, as there is no count to take the index
  // modulo.
  EXPECT_EQ(profile.GetPlaySession(3).WinPercentage, 0) << "no sessions: an empty one";
  profile.PlaySessions = {{{0, 0, 20, 0}, 40}, {{0, 4, 0, 0}, 0}, {{0, 0, 15, 0}, 50}};
  EXPECT_EQ(profile.GetPlaySession(4).WinPercentage, 0) << "4 modulo 3";
  EXPECT_EQ(profile.GetPlaySession(5).WinPercentage, 50);
  // A negative index wraps to the end: -1 gives the third session. A plain C++ remainder would be
  // -1 here and point before the list.
  EXPECT_EQ(profile.GetPlaySession(-1).WinPercentage, 50);
  const auto shipped = ShippedConfig<RoadRaceConfig>();  // a range-for keeps no temporary but its last alive
  for (const BotSimulationWeightedProfile& weighted : shipped->SimulationWeightedProfiles)
    EXPECT_FALSE(weighted.GetSimulationProfile()->PlaySessions.empty()) << weighted.SimulationProfile;
  // A name that leads out of the profiles' folder gives an empty profile, not a null one, so the
  // result can be used without a check.
  EXPECT_TRUE(LocalBotSimulationProfile::Load("../RoadRaceConfig")->PlaySessions.empty()) << "stays in its folder";
}

}  // namespace
}  // namespace Velmora::Features::RoadRace
