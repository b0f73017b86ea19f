// The weekly league on its records and a manual clock: joining at the unlock
// level, cups by streak, the bots' replayed play, the week's end with its
// popup, chest and next tier, the board kept across a restart and drawn alike
// from the same seed, and the faults of overlapping starts, ties, negative
// weights and empty chests.
#include "game/features/leagues/league_lose_progress_view_model.hpp"
#include "game/features/leagues/leagues_manager.hpp"

#include <gtest/gtest.h>

#include "engine/core/random.hpp"
#include "game/features/leagues/league_board.hpp"
#include "game/features/leagues/leagues_list.hpp"
#include "game/features/leagues/leagues_templates.hpp"
#include "game/features/leagues/popup_leagues_end_rank.hpp"
#include "game/features/leagues/popup_leagues_new_session.hpp"
#include "game/ui/popup_open_chest_reward.hpp"
#include "game/ui/reward_popup_templates.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/services/shop_test_support.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::Features::Leagues {
namespace {

using ZIDeroRor::Data::Item;
using ZIDeroRor::Data::ItemType;
using ZIDeroRor::UI::BaseUIManager;
using Result = LeaguesEndEventResult;

// The hours go in the second field and minutes in the third: Hours(8) is {0, 8, 0, 0}, while a
// half-hour offset is written {0, 0, 30, 0}.
QDTimeSpan Hours(int hours) { return QDTimeSpan{0, hours, 0, 0}; }

// A bot profile of one session a day from the bot's join time: `levels`
// levels over `hours`, each won with `winPercentage`.
std::shared_ptr<LeaguePlayerProfileConfig> Profile(float winPercentage, int levels, int hours = 1) {
  auto profile = std::make_shared<LeaguePlayerProfileConfig>();
  // The fields are the session's start offset, its duration, the win percentage from 0 to 100 and
  // the number of levels. Profile(0, 0) therefore plays nothing, and Profile(100, 4) wins four
  // levels in its hour.
  profile->DailySessions = {{Hours(0), Hours(hours), winPercentage, levels}};
  return profile;
}

// Every tier alike: a board of four, one place up (none at the top), one
// down (none at the bottom), two bots starting with two cups each, chests
// Gold then Iron.
std::shared_ptr<LeaguesConfig> SmallLeague() {
  auto config = std::make_shared<LeaguesConfig>();
  config->DurationInWeeks = 2;
  for (int tier = 0; tier < kLeagueTypeCount; ++tier) {
    LeagueRankConfig rank;
    rank.LeagueType = static_cast<LeagueType>(tier);
    rank.BotProfiles = {{1, 1}};
    rank.PromotionCount = tier == kLeagueTypeCount - 1 ? 0 : 1;
    rank.DemotionCount = tier == 0 ? 0 : 1;
    // The player takes one of the four places, so a full board holds three bots, one more than the
    // two each week starts with.
    rank.MaxUser = 4;
    rank.InitUserRandomCount = {2, 3};
    // The last chest repeats for the places after it, so first place gets Gold and the second,
    // third and fourth get Iron.
    rank.ChestRewards = {ChestReward::Gold, ChestReward::Iron};
    config->LeagueRankConfigs.push_back(rank);
  }
  return config;
}

class LeaguesTest : public ShopSessionFixture {
 protected:
  // Start hands this same object to the manager, so a test changes it before calling Start for the
  // league's start to see the change.
  std::shared_ptr<LeaguesConfig> leagueConfig = SmallLeague();
  // One profile stands in every slot of botProfiles, so whichever index is drawn, the bot plays
  // alike. With no levels to play, bots keep their starting cups unless a test replaces the
  // sessions.
  std::shared_ptr<LeaguePlayerProfileConfig> botProfile = Profile(0, 0);
  std::shared_ptr<LeaguesRewardConfig> rewards = [] {
    auto config = std::make_shared<LeaguesRewardConfig>();
    // Rewards is indexed by the value of ChestReward, so the table is sized before the entries are
    // set. Chests not filled below stay empty.
    config->Rewards.resize(7);
    config->Rewards[static_cast<int>(ChestReward::Gold)].items = {Item(ItemType::Coin, 300)};
    config->Rewards[static_cast<int>(ChestReward::Iron)].items = {Item(ItemType::Coin, 50)};
    return config;
  }();
  // Both pointers refer to components of the current session. Each Start sets them anew, so a
  // pointer copied before a Restart must not be used after it.
  LeaguesManager* leagues = nullptr;
  BaseUIManager* ui = nullptr;

  // Start registers the templates in a registry that outlives the fixture, so it is emptied here
  // for the next test.
  ~LeaguesTest() override { engine::Templates::Clear(); }

  // The order matters: templates are registered before the components that show them exist, and
  // the test's configuration replaces the shipped one before Init, which may already start or
  // resume a league from it.
  void Start(int level) {
    StartSession(level);
    RegisterLeaguesTemplates();
    UI::RegisterRewardPopupTemplates();
    ui = session->AddComponent<BaseUIManager>();
    leagues = session->AddComponent<LeaguesManager>();
    leagues->config = leagueConfig;
    // ConfigActive and LevelUnlock were copied from the shipped configuration when the manager was
    // constructed. Replacing config does not change them, so they are set by hand.
    leagues->ConfigActive = leagueConfig->Active;
    leagues->LevelUnlock = leagueConfig->LevelUnlock;
    leagues->rewardConfig = rewards;
    leagues->botProfiles.fill(botProfile);
    auto init = leagues->Init();
    ASSERT_TRUE(record_test::Finish(engine, init));
  }
  void Restart() {
    // The level is read before the session ends, because Start has to be given the same level for
    // the new session. The data folder is left alone, so the saved record is what the new manager
    // finds.
    const int level = users->CurrentLevel();
    EndSession();
    Start(level);
  }
  void Win() {
    // The level rises before the broadcast, so the unlock check made on the win already sees the
    // new level. The frames afterwards let the manager's tasks finish, since the broadcast only
    // starts them.
    users->SetCurrentLevel(users->CurrentLevel() + 1);
    ListenerManager::Instance().Broadcast(ListenType::RequestUpdateLeaguesOnWin);
    engine.RunFrames(3);
  }
  // A negative span sets the clock back. Moving the clock alone replays nothing; the tests call
  // RunBots afterwards to bring the board up to date.
  void Later(engine::TimeSpan span) { clock->SetUtcNow(clock->UtcNow() + span); }
  // The scores are copied out in board order, so a test can keep them and compare after a replay
  // or a restart.
  std::vector<int> Scores() const {
    std::vector<int> scores;
    for (const DummyUserData& bot : leagues->data->botData) scores.push_back(bot.Score);
    return scores;
  }
};

TEST(LeagueRules, CupsTimeTextsResultsAndTiersFollowTheirTables) {
  const std::vector<int> cups{1, 2, 4, 6, 10};
  // The streak is an index into the table, held within it: 4 reads the last entry, 10, and 9 reads
  // it too, while -1 reads the first. An empty table gives 0 cups.
  const std::pair<int, int> scores[] = {{0, 1}, {1, 2}, {2, 4}, {3, 6}, {4, 10}, {9, 10}, {-1, 1}};
  for (const auto& [streak, expected] : scores) EXPECT_EQ(Board::GetScore(cups, streak), expected) << streak;
  EXPECT_EQ(Board::GetScore({}, 3), 0);

  // The two largest units are shown and the rest dropped. Exactly one day still reads "24h 00m",
  // so the form with days begins above 24 hours, and zero or negative time reads "End".
  const std::pair<engine::TimeSpan, const char*> texts[] = {
      {engine::TimeSpan(2, 3, 0, 0), "02d 03h"}, {engine::TimeSpan(0, 5, 7, 0), "05h 07m"},
      {engine::TimeSpan(0, 0, 42, 5), "42m 05s"}, {engine::TimeSpan(1, 0, 0, 0), "24h 00m"},
      {engine::TimeSpan(0, 0, 0, 0), "End"},      {engine::TimeSpan(0, 0, -3, 0), "End"}};
  for (const auto& [left, text] : texts) EXPECT_EQ(Board::RemainingTimeText(left), text);

  LeagueRankConfig tier;
  tier.MaxUser = 30;
  tier.PromotionCount = 3;
  tier.DemotionCount = 5;
  struct Case {
    bool full;
    int rank;
    LeagueType type;
    Result result;
  };
  // Ranks count from 0. With 30 places, three up and five down, ranks 0 to 2 rise, 3 to 24 stay
  // and 25 to 29 fall, since 30 - 5 = 25. A board that is not full gives Unchange whatever the
  // rank, even at Emerald, where a full board's middle gives KeepRank.
  const Case results[] = {{false, 0, LeagueType::Gold, Result::Unchange},   {true, 2, LeagueType::Gold, Result::Upgrade},
                          {true, 3, LeagueType::Gold, Result::Unchange},    {true, 24, LeagueType::Gold, Result::Unchange},
                          {true, 25, LeagueType::Gold, Result::Downgrade},  {true, 10, LeagueType::Emerald, Result::KeepRank},
                          {false, 29, LeagueType::Emerald, Result::Unchange}};
  for (const Case& c : results)
    EXPECT_EQ(Board::EndRankResult(c.full, c.rank, c.type, tier), c.result) << c.rank << " " << c.full;

  // A promotion at the top and a demotion at the bottom stay inside the table.
  const std::tuple<LeagueType, Result, LeagueType> tiers[] = {
      {LeagueType::Gold, Result::Upgrade, LeagueType::Platinum},   {LeagueType::Silver, Result::Downgrade, LeagueType::Bronze},
      {LeagueType::Emerald, Result::Upgrade, LeagueType::Emerald}, {LeagueType::Bronze, Result::Downgrade, LeagueType::Bronze},
      {LeagueType::Emerald, Result::KeepRank, LeagueType::Emerald}};
  for (const auto& [from, result, to] : tiers) EXPECT_EQ(NextLeagueType(from, result), to);
}

TEST(LeagueRules, RowsRankByCupsWithChestsAndTiesInAFixedOrder) {
  LeaguesData data;
  for (int i = 0; i < 12; ++i) {
    DummyUserData bot;
    bot.UserID = i;
    bot.UserName = "Bot" + std::to_string(i);
    // Three bots share 50 cups and the other nine run from 17 down to 9, so the only tie is the
    // one with the player. The tied bots keep the order of their IDs and the player comes after
    // them, at rank 3.
    bot.Score = i < 3 ? 50 : 20 - i;
    data.botData.push_back(bot);
  }
  data.Score = 50;  // tied with the three leaders
  LeagueRankConfig tier;
  tier.ChestRewards = {ChestReward::Diamond, ChestReward::Emerald, ChestReward::Platinum};
  const std::vector<LeaguesUserCellData> rows = Board::RankRows(data, tier, {});
  ASSERT_EQ(rows.size(), 13u);
  const char* leaders[] = {"Bot0", "Bot1", "Bot2", "You"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(rows[static_cast<std::size_t>(i)].userName, leaders[i]);
  EXPECT_TRUE(rows[3].isYourScore);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].rank, static_cast<int>(i));
    // Three chests cover ten places: ranks 0 to 2 take their own, ranks 3 to 9 repeat the last
    // one, and from rank 10 on there is none.
    const ChestReward expected = i >= 10 ? ChestReward::None : i < 3 ? tier.ChestRewards[i] : ChestReward::Platinum;
    EXPECT_EQ(rows[i].rewardType, expected) << i;
  }
}

TEST(LeagueRules, AFullBoardHasSeparatorsBelowPromotionAndAboveDemotion) {
  std::vector<LeaguesUserCellData> ranked(30);
  for (int i = 0; i < 30; ++i) ranked[static_cast<std::size_t>(i)].rank = i;
  // The separators are told from ranked rows by their dynamic type, giving one letter per row so
  // that the whole layout compares as a string.
  auto kindAt = [](const auto& rows, std::size_t i) {
    if (dynamic_cast<const PromotionCellData*>(rows[i].get())) return 'P';
    if (dynamic_cast<const DemotionCellData*>(rows[i].get())) return 'D';
    return 'R';
  };
  const auto full = LeaguesScrollerController::Rows(ranked, true, 3, 5);
  ASSERT_EQ(full.size(), 32u);
  std::string kinds;
  for (std::size_t i = 0; i < full.size(); ++i) kinds += kindAt(full, i);
  // The 30 ranked rows split into 3 promoted, 22 between and 5 demoted. The two separators make 32
  // rows, and a board that is not full keeps the plain 30.
  EXPECT_EQ(kinds, "RRRP" + std::string(22, 'R') + "D" + std::string(5, 'R'));
  EXPECT_EQ(LeaguesScrollerController::Rows(ranked, false, 3, 5).size(), 30u);
}

TEST_F(LeaguesTest, BelowTheUnlockLevelThereIsNoLeagueAndTheWinThatReachesItJoinsWithOneCup) {
  Start(8);
  Win();
  EXPECT_FALSE(leagues->IsActive());
  EXPECT_EQ(leagues->CurrentCup(), 0);
  // An empty start time shows that the win at level 9 left no event in the record, not merely that
  // the league is inactive.
  EXPECT_TRUE(leagues->data->StartEventTime.empty());
  Win();  // level 10
  ASSERT_TRUE(leagues->IsActive());
  EXPECT_EQ(leagues->CurrentCup(), 1);
  EXPECT_EQ(leagues->CurrentWinStreak(), 1);
  EXPECT_EQ(leagues->data->botData.size(), 2u);
  for (int i = 0; i < 5; ++i) Win();
  // A win is scored with the streak held before it. The joining win counts as streak 0 and gives 1
  // cup; the five after it give 2, 4, 6, 10 and 10, for a total of 33.
  EXPECT_EQ(leagues->CurrentCup(), 1 + 2 + 4 + 6 + 10 + 10);
}

// The week from joining to its end: the bots replay their play when the
// screen is about to show, and the end shows the result's popup, grants the
// place's chest and starts the next week in the new tier.
TEST_F(LeaguesTest, TheStreakPanelWarnsOncePerStreakAndItsGiveUpAloneResetsIt) {
  Start(9);
  // The panel is built while the league is still locked, so the same instance is followed from no
  // league, through a streak, to the streak given up.
  auto* panel = engine::GameObject::CreateUI("LeaguePanel")->AddComponent<LeagueLoseProgressViewModel>();
  EXPECT_FALSE(panel->OnSwipeToShowLoseProgressCommand().CanExecute()) << "no league yet";
  Win();  // level 10: the league starts with a streak of 1
  Win();
  Win();
  ASSERT_EQ(leagues->CurrentWinStreak(), 3);
  ASSERT_TRUE(panel->OnSwipeToShowLoseProgressCommand().CanExecute());
  panel->OnSwipeToShowLoseProgressCommand().Execute();
  // The count of warnings is what closes the command: at 0 with a streak running it can execute,
  // at 1 it cannot, and playing on puts it back to 0.
  EXPECT_EQ(panel->UserTryToGiveUpCount(), 1);
  EXPECT_FALSE(panel->OnSwipeToShowLoseProgressCommand().CanExecute()) << "warned: the next leave goes ahead";
  EXPECT_EQ(&panel->OnSwipeToShowLoseProgressCommand(), &panel->OnSwipeToShowLoseProgressCommand())
      << "built once, the same command after";

  panel->OnPlayOnCommand().Execute();
  EXPECT_EQ(panel->UserTryToGiveUpCount(), 0);
  EXPECT_TRUE(panel->OnSwipeToShowLoseProgressCommand().CanExecute()) << "the next loss warns again";
  EXPECT_EQ(leagues->CurrentWinStreak(), 3) << "playing on costs nothing";

  panel->OnGiveUpCommand().Execute();
  EXPECT_EQ(leagues->CurrentWinStreak(), 0);
  EXPECT_FALSE(panel->OnGiveUpCommand().CanExecute()) << "a streak of 0: nothing to give up";
  EXPECT_FALSE(panel->OnSwipeToShowLoseProgressCommand().CanExecute());
}

// Each case runs a whole week in a session of its own: join, fill the board if asked, let the bots
// play, pass the week's end, then close the popups and look at the week that follows.
TEST_F(LeaguesTest, AWeekEndsInThePopupChestAndTierOfThePlayersPlace) {
  struct Case {
    const char* name;
    LeagueType tier;
    int wins;
    float botWinPercentage;
    bool fillBoard;
    Result result;
    LeagueType nextTier;
    int chestCoins;
  };
  // The bots start with two cups. Three wins give the player 1 + 2 + 4 = 7 and first place; one
  // win gives 1 and puts the player behind them. On a full board of four, rank 0 rises and rank 3
  // falls, since 4 - 1 = 3. The fourth case has three on the board, so first place earns its chest
  // but no promotion.
  const Case cases[] = {
      {"first place on a full board moves up", LeagueType::Gold, 3, 0, true, Result::Upgrade, LeagueType::Platinum, 300},
      {"last place on a full board moves down", LeagueType::Silver, 1, 100, true, Result::Downgrade, LeagueType::Bronze, 50},
      {"a middle place at the top tier keeps it", LeagueType::Emerald, 1, 0, true, Result::KeepRank, LeagueType::Emerald, 50},
      {"first place on a board that is not full changes nothing", LeagueType::Bronze, 3, 0, false, Result::Unchange,
       LeagueType::Bronze, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    botProfile->DailySessions = Profile(c.botWinPercentage, 4)->DailySessions;
    Start(9);
    // At level 9 no league runs yet, so the tier can be set before the first win starts the week
    // in it.
    leagues->data->CurrentRank = c.tier;
    Win();  // level 10: the league starts
    for (int i = 1; i < c.wins; ++i) Win();
    if (c.fillBoard) {
      leagues->CreateMoreDummies();
      engine.RunFrames(3);
      ASSERT_TRUE(leagues->IsFullDummiesUser());
    }
    // One bot behind the player puts the top tier's player in the middle.
    if (c.tier == LeagueType::Emerald) leagues->data->botData[0].Score = 0;
    // Two hours cover the bots' one-hour session of the first day. The coins are counted after
    // this replay, and the seven days added next carry the clock past the week's end, so the
    // second RunBots opens the end-of-week sequence.
    Later(engine::TimeSpan::FromHours(2));
    leagues->RunBots(true);
    const int coinsBefore = Amount(ItemType::Coin);
    Later(engine::TimeSpan::FromDays(7));
    leagues->RunBots(true);
    engine.RunFor(1.0);
    BasePopupLeaguesEndRank* popup = nullptr;
    switch (c.result) {
      case Result::Upgrade: popup = ui->GetExistPopup<PopupLeaguesUpRank>(); break;
      case Result::Downgrade: popup = ui->GetExistPopup<PopupLeaguesDownRank>(); break;
      case Result::KeepRank: popup = ui->GetExistPopup<PopupLeaguesKeepRank>(); break;
      case Result::Unchange: popup = ui->GetExistPopup<PopupLeaguesRankUnchange>(); break;
    }
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsHide());
    EXPECT_NE(popup->messageText->text.find(LeagueTypeName(c.nextTier)), std::string::npos) << popup->messageText->text;
    // Closing the result is what pays the chest and lets the sequence go on. The chest's popup is
    // closed too when it shows, because the next week starts after it.
    popup->OnClickActionButton();
    engine.RunFor(1.0);
    if (auto* chest = ui->GetExistPopup<UI::PopupOpenChestReward>(); chest != nullptr && !chest->IsHide()) {
      chest->OnClickCloseButton();
      engine.RunFor(1.0);
    }
    EXPECT_EQ(Amount(ItemType::Coin) - coinsBefore, c.chestCoins);
    EXPECT_EQ(leagues->CurrentRank(), c.nextTier);
    EXPECT_EQ(leagues->CurrentCup(), 0);
    EXPECT_EQ(leagues->CurrentWinStreak(), 0);
    EXPECT_EQ(leagues->data->botData.size(), 2u);
    EXPECT_FALSE(leagues->IsRankEnded());
    EXPECT_FALSE(leagues->IsEndRankRunning());
    EndSession();
    // The record on disk would carry this case's tier and board into the next one, so the data
    // folder is emptied once the session has ended.
    std::filesystem::remove_all(dataFolder.path());
    std::filesystem::create_directories(dataFolder.path());
    leagueConfig = SmallLeague();
  }
}

TEST_F(LeaguesTest, BotsReplayTheirSessionsFromWhereTheLastPassStopped) {
  // The first session starts half an hour after the day's start and spreads 6 levels over an hour,
  // 10 minutes each. The second starts at hour 8 and spreads 4 levels over two hours, 30 minutes
  // each.
  botProfile->DailySessions = {{QDTimeSpan{0, 0, 30, 0}, Hours(1), 100, 6}, {Hours(8), Hours(2), 100, 4}};
  Start(10);
  Win();
  const std::vector<int> start = Scores();
  Later(engine::TimeSpan::FromHours(1));
  leagues->RunBots(true);
  // This reference points into botData, so it holds only while the vector is neither resized nor
  // replaced. After the restart below, the bot is looked up again.
  const DummyUserData& bot = leagues->data->botData[0];
  // One hour after joining is 30 minutes into the first session, which makes three levels played.
  // All are won from a streak of 0, adding 1, 2 and 4 cups.
  EXPECT_EQ((std::array{bot.DayInWeek, bot.SessionIndex, bot.SessionLevel}), (std::array{0, 0, 3}));
  EXPECT_EQ(bot.Score, start[0] + 1 + 2 + 4);
  Later(engine::TimeSpan::FromHours(32));  // 33 hours after joining
  leagues->RunBots(true);
  // Hour 33 is hour 9 of day 1, one hour into the second session, so two of its levels are played.
  // The streak adds up the 3 levels already replayed, 3 left in that session, 4 in the evening, 6
  // the next morning and these 2: 18 wins, none counted twice.
  EXPECT_EQ((std::array{bot.DayInWeek, bot.SessionIndex, bot.SessionLevel}), (std::array{1, 1, 2}));
  EXPECT_EQ(bot.WinStreak, 3 + 3 + 4 + 6 + 2);
  EXPECT_TRUE(log.Contains("Bot 0 Day 1 Session 1 SessionLevel 1 ResultWin True"));

  // A restart keeps the board and the cursors.
  const std::vector<int> before = Scores();
  Restart();
  EXPECT_EQ(Scores(), before);
  EXPECT_EQ(leagues->data->botData[0].SessionLevel, 2);
  EXPECT_EQ(leagues->CurrentCup(), 1);

  // A clock set back before the join time plays nothing.
  Later(-engine::TimeSpan::FromDays(3));
  leagues->RunBots(true);
  // Three days back from hour 33 is 39 hours before the join. The replay neither adds cups nor
  // takes back those already won.
  EXPECT_EQ(Scores(), before);
}

TEST_F(LeaguesTest, TheSameSeedAndClockDrawTheSameBoard) {
  auto board = [this] {
    // The seed is set before Start because the league's own start already draws bots. Seeding
    // later would leave those draws to whatever state the generator was in.
    engine::Random::InitState(99);
    Start(10);
    Win();
    leagues->CreateMoreDummies();
    engine.RunFrames(3);
    std::vector<std::tuple<int, int, std::string>> drawn;
    for (const DummyUserData& bot : leagues->data->botData) drawn.emplace_back(bot.PlayerProfileID, bot.Score, bot.UserName);
    EndSession();
    // Without an empty folder the second run would read the first run's saved board, and the
    // comparison would pass without drawing anything.
    std::filesystem::remove_all(dataFolder.path());
    std::filesystem::create_directories(dataFolder.path());
    return drawn;
  };
  leagueConfig->LeagueRankConfigs[0].BotProfiles = {{1, 1}, {1, 2}, {1, 3}};
  // The wide range and the three equal weights give the seed something to decide: the count, the
  // profiles and the fill up to 39 bots. With a single choice, different draws could look the
  // same.
  leagueConfig->LeagueRankConfigs[0].InitUserRandomCount = {1, 40};
  leagueConfig->LeagueRankConfigs[0].MaxUser = 40;
  const auto first = board();
  EXPECT_GT(first.size(), 1u);
  EXPECT_EQ(board(), first);
}

TEST_F(LeaguesTest, OverlappingStartsAndFillsNeverPutMoreBotsThanTheBoardHolds) {
  Start(9);
  // The level is raised without a broadcast, so both wins below arrive while the league has yet to
  // start.
  users->SetCurrentLevel(10);
  // Two wins before the first one's start has finished: one league, both score.
  ListenerManager::Instance().Broadcast(ListenType::RequestUpdateLeaguesOnWin);
  ListenerManager::Instance().Broadcast(ListenType::RequestUpdateLeaguesOnWin);
  engine.RunFrames(5);
  EXPECT_EQ(leagues->data->botData.size(), 2u);
  EXPECT_EQ(leagues->CurrentCup(), 1 + 2);
  // One bot is left and the board has room for three. The first fill adds two; the second waits
  // for it and finds nothing left to add. Counting the room at the same moment would have given
  // five.
  leagues->data->botData.pop_back();
  leagues->CreateMoreDummies();
  leagues->CreateMoreDummies();
  engine.RunFrames(5);
  EXPECT_EQ(leagues->data->botData.size(), 3u);
  std::vector<int> ids;
  for (const DummyUserData& bot : leagues->data->botData) ids.push_back(bot.UserID);
  EXPECT_EQ(ids, (std::vector<int>{0, 1, 2}));
}

TEST_F(LeaguesTest, NegativeWeightsAreRefusedAndAnEmptyChestGoesOnToTheNextWeek) {
  // The negative weight is read as 0, so the entry with weight 10 takes each draw and the bots all
  // get profile index 1.
  for (LeagueRankConfig& tier : leagueConfig->LeagueRankConfigs) tier.BotProfiles = {{-5, 1}, {10, 2}};
  rewards->Rewards[static_cast<int>(ChestReward::Gold)].items.clear();
  Start(10);
  Win();
  Win();  // three cups: first place, whose chest is empty
  EXPECT_TRUE(log.ContainsPart("negative bot weight"));
  for (const DummyUserData& bot : leagues->data->botData) EXPECT_EQ(bot.PlayerProfileID, 1);
  // Eight days end the first week but not the two-week event, so the sequence should lead to
  // another week and not to a new event.
  Later(engine::TimeSpan::FromDays(8));
  leagues->RunBots(true);
  engine.RunFor(1.0);
  auto* popup = ui->GetExistPopup<PopupLeaguesRankUnchange>();
  ASSERT_NE(popup, nullptr);
  // The close button has to carry the sequence on just as the action button does. With no items in
  // the chest, the run must reach the next week without waiting for a chest popup.
  popup->OnClickHideButton();
  engine.RunFor(1.0);
  EXPECT_FALSE(leagues->IsEndRankRunning());
  EXPECT_FALSE(leagues->IsRankEnded());
}

TEST_F(LeaguesTest, AfterTheEventsLastWeekTheNewSessionPopupStartsAgainFromBronze) {
  Start(10);
  Win();
  // The tier is raised after the start so that the return to Bronze shows as a change; the league
  // would otherwise have been in Bronze all along.
  leagues->data->CurrentRank = LeagueType::Gold;
  // A copy is kept because the new event writes its own start time over this field.
  const std::string firstEvent = leagues->data->StartEventTime;
  Later(engine::TimeSpan::FromDays(15));  // past both weeks of the event
  leagues->RunBots(true);
  engine.RunFor(1.0);
  ui->GetExistPopup<PopupLeaguesRankUnchange>()->OnClickActionButton();
  engine.RunFor(1.0);
  if (auto* chest = ui->GetExistPopup<UI::PopupOpenChestReward>(); chest != nullptr && !chest->IsHide()) {
    chest->OnClickCloseButton();
    engine.RunFor(1.0);
  }
  auto* next = ui->GetExistPopup<PopupLeaguesNewSession>();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(leagues->CurrentRank(), LeagueType::Gold);  // only the button starts the new event
  next->OnClickHideButton();
  engine.RunFor(1.5);
  EXPECT_EQ(leagues->CurrentRank(), LeagueType::Bronze);
  EXPECT_NE(leagues->data->StartEventTime, firstEvent);
  EXPECT_FALSE(leagues->IsEventEnded());
  EXPECT_EQ(leagues->data->botData.size(), 2u);
}

}  // namespace
}  // namespace Velmora::Features::Leagues

namespace Velmora::Features::Leagues {
namespace {

// A quit while the end of a week shows (its result, its chest, or after the
// event's last week the new-session popup) leaves the chest paid once.
TEST_F(LeaguesTest, AQuitWhileTheWeeksEndShowsNeverPaysItsChestAgain) {
  struct Case {
    const char* name;
    int days;  // after the first week's start
    int popupsClosed;  // the result, then the chest
  };
  const Case cases[] = {{"while the result shows", 8, 0},
                        {"while the chest shows", 8, 1},
                        {"while the new session waits, after the event's last week", 15, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(10);
    Win();
    Later(engine::TimeSpan::FromDays(c.days));
    // The count is taken after the win and before the week's end, so the differences below hold
    // only what the end of the week pays.
    const int coinsBefore = Amount(ItemType::Coin);
    leagues->RunBots(true);
    engine.RunFor(1.0);
    if (c.popupsClosed >= 1) {
      ui->GetExistPopup<PopupLeaguesRankUnchange>()->OnClickActionButton();
      engine.RunFor(1.0);
    }
    if (c.popupsClosed >= 2) {
      if (auto* chest = ui->GetExistPopup<UI::PopupOpenChestReward>(); chest != nullptr && !chest->IsHide()) {
        chest->OnClickCloseButton();
        engine.RunFor(1.0);
      }
      ASSERT_NE(ui->GetExistPopup<PopupLeaguesNewSession>(), nullptr);
    }
    const int paid = Amount(ItemType::Coin) - coinsBefore;
    if (c.popupsClosed == 0) {
      EXPECT_EQ(paid, 0) << "the chest is paid as the result closes";
    } else {
      EXPECT_GT(paid, 0);
    }
    // A quit before the result closed pays nothing yet: the next start shows
    // the week's end again and pays it there, once.
    std::vector<int> paidAfterStarts;
    for (int start = 0; start < 3; ++start) {
      Restart();
      leagues->RunBots(true);
      engine.RunFor(2.0);
      // The sum is measured from before the week's end across all the starts, so a chest paid a
      // second time would show as a larger number at that start.
      paidAfterStarts.push_back(Amount(ItemType::Coin) - coinsBefore);
    }
    // When the chest was paid before the quit, the first start must add nothing to it. The next
    // two checks hold the later starts to that same total.
    if (c.popupsClosed > 0) EXPECT_EQ(paidAfterStarts[0], paid);
    EXPECT_EQ(paidAfterStarts[1], paidAfterStarts[0]);
    EXPECT_EQ(paidAfterStarts[2], paidAfterStarts[0]);
    EndSession();
    std::filesystem::remove_all(dataFolder.path());
    std::filesystem::create_directories(dataFolder.path());
  }
}

}  // namespace
}  // namespace Velmora::Features::Leagues
