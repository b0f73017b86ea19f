#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "game/features/daily_reward/daily_quest_manager.hpp"
#include "game/gameplay/level_events.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/services/qd_remote_config.hpp"
#include "tests/support/day_feature_fixture.hpp"

using Velmora::Features::DailyReward::DailyQuestConfig;
using Velmora::Features::DailyReward::DailyQuestData;
using Velmora::Features::DailyReward::DailyQuestManager;
using Velmora::Gameplay::LevelEvents;
using ZIDeroRor::Data::Item;
using ZIDeroRor::Data::ItemType;

namespace {

DailyQuestData Template(const char* id, QuestType type, ItemType item, int target) {
  return DailyQuestData{.questId = id, .questType = type, .itemType = item, .targetAmount = target,
                        .description = id, .rewards = {Item(ItemType::Coin, 5)}};
}

class DailyQuestTest : public DayFeatureFixture {
 protected:
  std::shared_ptr<DailyQuestConfig> config = std::make_shared<DailyQuestConfig>();
  DailyQuestManager* quests = nullptr;
  // The generator's picks, in turn; then 0.
  std::vector<int> picks;

  void SetUp() override {
    SetDeviceTime(engine::DateTime(2026, 12, 21, 9, 0, 0, 0, engine::DateTimeKind::Utc));
    config->questTemplates = {Template("match", QuestType::MatchTiles, ItemType::None, 1),
                              Template("win3", QuestType::WinLevels, ItemType::None, 3),
                              Template("magnet", QuestType::UseBooster, ItemType::Magnet, 2),
                              Template("stars", QuestType::CollectItem, ItemType::Star, 50)};
  }

  void Start() {
    Restart<DailyQuestManager>(quests, "Quests", [this](DailyQuestManager& manager) {
      manager.config = config;
      manager.pickTemplate = [this](int count) {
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
    QDRemoteConfig::OnCompleteFetchData.Invoke();
    ASSERT_TRUE(quests->IsReady);
  }
  std::vector<std::string> Ids() const {
    std::vector<std::string> ids;
    for (const auto& quest : quests->data->userQuestData) ids.push_back(quest.questId);
    return ids;
  }
};

}  // namespace

TEST_F(DailyQuestTest, TheFirstStartOfADayDrawsFiveQuestsWhichTheDayKeepsAndTheNextReplaces) {
  picks = {0, 1, 1, 2, 0};
  Start();
  ASSERT_EQ(quests->data->userQuestData.size(), 5u);
  EXPECT_EQ(quests->data->userQuestData[1].questType, QuestType::UseBooster);
  EXPECT_EQ(quests->data->userQuestData[3].questType, QuestType::CollectItem);
  EXPECT_EQ(quests->data->loginToday, "2026-12-21 00:00:00");
  const std::vector<std::string> first = Ids();
  clock->Advance(engine::TimeSpan::FromHours(14));
  Start();
  EXPECT_EQ(Ids(), first) << "23:00 the same day";
  clock->Advance(engine::TimeSpan::FromHours(2));
  Start();
  EXPECT_EQ(quests->data->loginToday, "2026-12-22 00:00:00");
  for (const std::string& id : Ids()) EXPECT_EQ(std::count(first.begin(), first.end(), id), 0) << "all five replaced";
}

TEST_F(DailyQuestTest, BoostersWinsAndStarsAdvanceTheirQuestsOnly) {
  picks = {0, 1, 1, 2, 0};  // win3, magnet, magnet, stars, win3
  Start();
  int badge = 0;
  quests->OnUpdatedRemainingRewardsToClaim.Add(std::function<void()>([&] { ++badge; }));
  LevelEvents::OnBoosterUsed.Invoke(ItemType::Shuffle);
  EXPECT_EQ(quests->data->userQuestData[1].currentAmount, 0) << "a shuffle is not the magnet";
  ListenerManager::Instance().Broadcast(ListenType::UpdateQuestProgress, QuestType::UseBooster);
  EXPECT_EQ(quests->data->userQuestData[1].currentAmount, 0) << "a booster without its item";
  LevelEvents::OnBoosterUsed.Invoke(ItemType::Magnet);
  EXPECT_EQ(quests->data->userQuestData[1].currentAmount, 1);
  EXPECT_EQ(quests->data->userQuestData[2].currentAmount, 1) << "both draws of the template";
  for (int win = 0; win < 4; ++win) LevelEvents::OnLevelWon.Invoke();
  EXPECT_EQ(quests->data->userQuestData[0].currentAmount, 3) << "capped at its target";
  EXPECT_EQ(badge, 1) << "both WinLevels quests complete in one update";
  ListenerManager::Instance().Broadcast(ListenType::UpdateQuestCollectProgress,
                                        CollectTypeQuest{QuestType::CollectItem, 60, ItemType::Star});
  EXPECT_EQ(quests->data->userQuestData[3].currentAmount, 50);
  EXPECT_EQ(quests->GetQuestAmountNoti(), 3);
  const std::string id = quests->data->userQuestData[0].questId;
  EXPECT_TRUE(quests->ClaimQuest(id));
  EXPECT_FALSE(quests->ClaimQuest(id)) << "a double tap";
  EXPECT_FALSE(quests->ClaimQuest(quests->data->userQuestData[1].questId)) << "not complete";
  EXPECT_EQ(quests->GetQuestAmountNoti(), 2);
  record_test::Drain();
  EXPECT_NE(record_test::DatJson(quests->data->FilePath()).find("\"isClaimed\":true"), std::string::npos)
      << "saved at the claim";
}

TEST_F(DailyQuestTest, AnUnreadableDayDrawsAnewAndUselessTemplatesDrawNothing) {
  Start();
  quests->data->loginToday = "21/12/2026";
  quests->data->Save();
  const std::vector<std::string> first = Ids();
  Start();
  EXPECT_NE(Ids(), first) << "an unreadable day is another day";
  config->questTemplates = {Template("match", QuestType::MatchTiles, ItemType::None, 1)};
  clock->Advance(engine::TimeSpan::FromDays(1));
  Start();
  EXPECT_TRUE(log.ContainsPart("No quest template any input can advance"));
  EXPECT_EQ(quests->data->userQuestData.size(), 5u) << "yesterday's quests stay rather than none";
}
