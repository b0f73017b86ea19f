/*
 * Runs the quest manager through repeated starts on a clock the tests control, with scripted picks
 * in place of random ones, and checks drawing, progress, claiming and refused input. Start builds
 * a manager on the fixture's config and releases it with the remote-values event, while the saved
 * record carries over from one start to the next. The DailyGate tests need no manager: they put
 * one bad value at a time into a valid JSON form and check that the configuration is kept or the
 * saved record refused.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "game/features/daily_reward/daily_quest_manager.hpp"
#include "game/features/daily_reward/user_daily_reward.hpp"
#include "game/gameplay/level_events.hpp"
#include "kit/core/game_day.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/services/qd_remote_config.hpp"
#include "tests/support/day_feature_fixture.hpp"
#include "tests/support/outside_values.hpp"

using Velmora::Features::DailyReward::DailyQuestConfig;
using Velmora::Features::DailyReward::DailyQuestData;
using Velmora::Features::DailyReward::DailyQuestManager;
using Velmora::Features::DailyReward::UserDailyQuest;
using Velmora::Features::DailyReward::UserDailyReward;
using Velmora::Gameplay::LevelEvents;
using ZIDeroRor::Data::Item;
using ZIDeroRor::Data::ItemType;

namespace {

// The id also serves as the description, and each template pays 5 coins, as the tests here depend
// on type, item and target alone.
DailyQuestData Template(const char* id, QuestType type, ItemType item, int target) {
  return DailyQuestData{.questId = id, .questType = type, .itemType = item, .targetAmount = target,
                        .description = id, .rewards = {Item(ItemType::Coin, 5)}};
}

// Holds what must survive a restart of the manager: the templates and the remaining picks.
class DailyQuestTest : public DayFeatureFixture {
 protected:
  std::shared_ptr<DailyQuestConfig> config = std::make_shared<DailyQuestConfig>();
  // Null until the first Start. Read it again after each Start, as the manager is replaced.
  DailyQuestManager* quests = nullptr;
  // The generator's picks, in turn; then 0.
  std::vector<int> picks;

  void SetUp() override {
    // Starting at 09:00 leaves room to move within the day before crossing midnight.
    SetDeviceTime(engine::DateTime(2026, 12, 21, 9, 0, 0, 0, engine::DateTimeKind::Utc));
    // MatchTiles stands first on purpose. Once it is filtered out, pick 0 means win3, 1 means
    // magnet and 2 means stars, so a missing filter would shift the picks as well as the count.
    config->questTemplates = {Template("match", QuestType::MatchTiles, ItemType::None, 1),
                              Template("win3", QuestType::WinLevels, ItemType::None, 3),
                              Template("magnet", QuestType::UseBooster, ItemType::Magnet, 2),
                              Template("stars", QuestType::CollectItem, ItemType::Star, 50)};
  }

  void Start() {
    Restart<DailyQuestManager>(quests, "Quests", [this](DailyQuestManager& manager) {
      manager.config = config;
      manager.pickTemplate = [this](int count) {
        // Four templates minus the MatchTiles one leaves 3. This is checked at each pick, so it
        // also guards later draws.
        EXPECT_EQ(count, 3) << "MatchTiles is never drawn";
        if (picks.empty()) return 0;
        const int pick = picks.front();
        picks.erase(picks.begin());
        return pick;
      };
    });
    QDRemoteConfigReady();
  }
  // The remote values have come (the manager waits for them).
  void QDRemoteConfigReady() {
    // Raised at each Start. The manager's own guards make it harmless if it has already gone past
    // this step.
    QDRemoteConfig::OnCompleteFetchData.Invoke();
    // A failed ASSERT leaves only this helper, and the calling test carries on.
    ASSERT_TRUE(quests->IsReady);
  }
  // Ids are new for each draw, so comparing them shows whether a set was kept or drawn again, even
  // when the same templates come up.
  std::vector<std::string> Ids() const {
    std::vector<std::string> ids;
    for (const auto& quest : quests->data->userQuestData) ids.push_back(quest.questId);
    return ids;
  }
};

}  // namespace

TEST_F(DailyQuestTest, TheFirstStartOfADayDrawsFiveQuestsWhichTheDayKeepsAndTheNextReplaces) {
  // Gives win3, magnet, magnet, stars, win3, in the order of userQuestData.
  picks = {0, 1, 1, 2, 0};
  Start();
  ASSERT_EQ(quests->data->userQuestData.size(), 5u);
  EXPECT_EQ(quests->data->userQuestData[1].questType, QuestType::UseBooster);
  EXPECT_EQ(quests->data->userQuestData[3].questType, QuestType::CollectItem);
  EXPECT_EQ(quests->data->loginToday, "2026-12-21 00:00:00");
  const std::vector<std::string> first = Ids();
  // 09:00 plus 14 hours is 23:00 on the 21st, so the saved day is not yet past and the restart
  // must keep the set.
  clock->Advance(engine::TimeSpan::FromHours(14));
  Start();
  EXPECT_EQ(Ids(), first) << "23:00 the same day";
  // Two more hours make it 01:00 on the 22nd. The picks are used up by now, so all five new quests
  // come from win3.
  clock->Advance(engine::TimeSpan::FromHours(2));
  Start();
  EXPECT_EQ(quests->data->loginToday, "2026-12-22 00:00:00");
  // Each new id is looked up in the whole first set, so a single quest carried over would fail the
  // test.
  for (const std::string& id : Ids()) EXPECT_EQ(std::count(first.begin(), first.end(), id), 0) << "all five replaced";
}

TEST_F(DailyQuestTest, BoostersWinsAndStarsAdvanceTheirQuestsOnly) {
  picks = {0, 1, 1, 2, 0};  // win3, magnet, magnet, stars, win3
  Start();
  int badge = 0;
  // Counts how often the badge event is raised, not how many quests are complete.
  quests->OnUpdatedRemainingRewardsToClaim.Add(std::function<void()>([&] { ++badge; }));
  LevelEvents::OnBoosterUsed.Invoke(ItemType::Shuffle);
  EXPECT_EQ(quests->data->userQuestData[1].currentAmount, 0) << "a shuffle is not the magnet";
  // This route carries a type but no item, so the manager sees ItemType::None and must leave the
  // magnet quests alone.
  ListenerManager::Instance().Broadcast(ListenType::UpdateQuestProgress, QuestType::UseBooster);
  EXPECT_EQ(quests->data->userQuestData[1].currentAmount, 0) << "a booster without its item";
  // Quests 1 and 2 come from the same template, and one magnet moves both from 0 to 1 of 2.
  LevelEvents::OnBoosterUsed.Invoke(ItemType::Magnet);
  EXPECT_EQ(quests->data->userQuestData[1].currentAmount, 1);
  EXPECT_EQ(quests->data->userQuestData[2].currentAmount, 1) << "both draws of the template";
  // The third win completes quests 0 and 4, and the fourth finds them complete and passes them by.
  for (int win = 0; win < 4; ++win) LevelEvents::OnLevelWon.Invoke();
  EXPECT_EQ(quests->data->userQuestData[0].currentAmount, 3) << "capped at its target";
  // The magnet quests stand at 1 of 2 and have not raised the event, so the single call comes from
  // the third win.
  EXPECT_EQ(badge, 1) << "both WinLevels quests complete in one update";
  ListenerManager::Instance().Broadcast(ListenType::UpdateQuestCollectProgress,
                                        CollectTypeQuest{QuestType::CollectItem, 10, ItemType::Star});
  EXPECT_EQ(quests->data->userQuestData[3].currentAmount, 10);
  // The quest already holds 10, so a plain int addition would overflow here.
  ListenerManager::Instance().Broadcast(ListenType::UpdateQuestCollectProgress,
                                        CollectTypeQuest{QuestType::CollectItem, INT32_MAX, ItemType::Star});
  EXPECT_EQ(quests->data->userQuestData[3].currentAmount, 50) << "capped at its target, never wrapped";
  // Complete are the two win quests and the stars quest; the magnets, at 1 of 2, do not count.
  EXPECT_EQ(quests->GetQuestAmountNoti(), 3);
  const std::string id = quests->data->userQuestData[0].questId;
  EXPECT_TRUE(quests->ClaimQuest(id));
  EXPECT_FALSE(quests->ClaimQuest(id)) << "a double tap";
  EXPECT_FALSE(quests->ClaimQuest(quests->data->userQuestData[1].questId)) << "not complete";
  // One of the three is now claimed, which leaves 2.
  EXPECT_EQ(quests->GetQuestAmountNoti(), 2);
  record_test::Drain();
  // Looks at the stored text and not at memory. SaveData was not called, so the flag can only have
  // been written by ClaimQuest.
  EXPECT_NE(record_test::DatJson(quests->data->FilePath()).find("\"isClaimed\":true"), std::string::npos)
      << "saved at the claim";
}

TEST_F(DailyQuestTest, AnUnreadableDayDrawsAnewAndUselessTemplatesDrawNothing) {
  Start();
  // Ten characters with slashes fail ReadLoginDay's length check. The change is saved so that the
  // next start loads it.
  quests->data->loginToday = "21/12/2026";
  quests->data->Save();
  // Taken before the restart, since Start replaces the manager these ids are read from.
  const std::vector<std::string> first = Ids();
  Start();
  // The clock has not moved, so only the unreadable text can have caused the new draw.
  EXPECT_NE(Ids(), first) << "an unreadable day is another day";
  // With the list reduced to MatchTiles, nothing can be drawn and the pick function is not called,
  // so its check for 3 does not fire.
  config->questTemplates = {Template("match", QuestType::MatchTiles, ItemType::None, 1)};
  // Without a new day the saved set would simply be kept, and the refusal in DrawQuests would not
  // be reached.
  clock->Advance(engine::TimeSpan::FromDays(1));
  Start();
  EXPECT_TRUE(log.ContainsPart("No quest template any input can advance"));
  // The refusal returns before the record is reset, which is why the five quests are still there.
  EXPECT_EQ(quests->data->userQuestData.size(), 5u) << "yesterday's quests stay rather than none";
}

// Hostile remote quests keep the shipped ones, each field on its own: no
// template at all, a target of 0 (paid at once) or an unknown quest type.
TEST(DailyGate, HostileRemoteQuestsKeepTheShippedOnes) {
  using outside_values::Json;
  const auto shipped = outside_values::Shipped<DailyQuestConfig>("Config/DailyQuestConfig");
  EXPECT_EQ(shipped.questTemplates.size(), 7u);
  // A valid quest in JSON form, repeated below to build a list that is wrong only in its length.
  const Json quest = engine::json::utility::ToValue(shipped.questTemplates[0]);
  const std::pair<const char*, Json> cases[] = {
      {"/questTemplates", Json::array()},
      {"/questTemplates", outside_values::HugeList(quest, 101)},
      {"/questTemplates", nullptr},
      {"/questTemplates/0/questType", 7},
      {"/questTemplates/0/questType", -1},
      {"/questTemplates/0/targetAmount", 0},
      {"/questTemplates/0/targetAmount", INT32_MIN},
      {"/questTemplates/0/targetAmount", INT32_MAX},
      {"/questTemplates/0/targetAmount", 1e308},
      {"/questTemplates/0/currentAmount", -5},
      {"/questTemplates/0/questId", std::string(65, 'q')},
      {"/questTemplates/0/description", std::string(257, 'd')},
      {"/questTemplates/0/rewards", outside_values::HugeList(quest["rewards"][0], 101)},
      {"/questTemplates/0/rewards/0/Amount", -500},
  };
  // Each pair is a JSON pointer and the value put there, tried one at a time so that a failure
  // points to one field.
  for (const auto& [pointer, hostile] : cases) outside_values::ExpectKept(shipped, "daily_quest_config", pointer, hostile);
}

// Saved quests and claims out of their ranges refuse the record whole (the
// quests are drawn anew, the week restarts); what the app writes reads back.
TEST(DailyGate, HostileSavedQuestsAndClaimsRefuseTheRecord) {
  using outside_values::Json;
  // A valid record built near its limits, with progress equal to target, so that each case below
  // spoils one thing.
  UserDailyQuest day;
  day.loginToday = "9999-12-31 00:00:00";
  for (int i = 0; i < 5; ++i)
    day.userQuestData.push_back({.questId = "0123456789abcdef0123456789abcdef0123", .questType = QuestType::Revive,
                                 .targetAmount = 10000, .currentAmount = 10000, .rewards = {Item(ItemType::Coin, 5)},
                                 .description = "Collect 50 stars"});
  const Json quests = engine::json::utility::ToValue(day);
  // The unchanged record must read back first; otherwise the refusals below could come from the
  // record itself and not from the changed value.
  EXPECT_NO_THROW(engine::json::utility::FromJsonOverwrite(engine::json::Dump(quests), day));
  const std::pair<const char*, Json> questCases[] = {
      {"/loginToday", std::string(65, '9')},
      {"/loginToday", 20261221},
      {"/userQuestData", outside_values::HugeList(quests["userQuestData"][0], 101)},
      {"/userQuestData/0/questType", 1000},
      {"/userQuestData/0/targetAmount", 0},
      {"/userQuestData/0/currentAmount", -1},
      {"/userQuestData/0/currentAmount", INT64_MAX},
      {"/userQuestData/0/targetAmount", 9999},  // progress past its target
      {"/userQuestData/0/rewards/0/Amount", INT32_MIN},
      {"/userQuestData/0/isClaimed", "yes"},
  };
  // The 9999 case is a valid target on its own and is refused only because the saved progress is
  // 10000.
  for (const auto& [pointer, hostile] : questCases) outside_values::ExpectRefused<UserDailyQuest>(quests, pointer, hostile);

  UserDailyReward week;
  // One hundred entries at the latest date, with the first then set to the earliest, show that
  // both ends of the date range are accepted.
  week.DaysClaimReward = std::vector<std::int64_t>(100, GameDay::StampOf(engine::DateTime::MaxValue()));
  week.DaysClaimReward[0] = GameDay::StampOf(engine::DateTime::MinValue());
  const Json claims = engine::json::utility::ToValue(week);
  EXPECT_NO_THROW(engine::json::utility::FromJsonOverwrite(engine::json::Dump(claims), week));
  const std::pair<const char*, Json> claimCases[] = {
      {"/LogInDateTick", -1},
      {"/LogInDateTick", INT64_MAX},
      {"/DaysClaimReward", outside_values::HugeList(0, 101)},
      {"/DaysClaimReward/0", engine::DateTime::MaxUnixSeconds + 1},
      {"/DaysClaimReward/0", INT64_MAX},
      {"/DaysClaimReward/0", engine::DateTime::MinUnixSeconds - 1},
      {"/DaysClaimReward/0", 1e308},
      {"/DaysClaimReward/0", nullptr},
  };
  // The date cases step just outside that range, one second past either end, besides values far
  // beyond it.
  for (const auto& [pointer, hostile] : claimCases) outside_values::ExpectRefused<UserDailyReward>(claims, pointer, hostile);
}
