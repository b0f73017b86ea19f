// A quest row as its template builds it, for each state of its quest: what
// the player sees must not depend on whether the row was built before or
// after the claim.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.hpp"
#include "game/features/daily_reward/daily_reward_templates.hpp"
#include "game/features/daily_reward/popup_daily_reward.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velmora::Features::DailyReward {
namespace {

struct RowCase {
  const char* name;
  int current;
  bool claimed;
  bool progress;    // the progress bar and its "current/target"
  bool inProgress;  // the in-progress mark
  bool claim;       // the claim button
  bool claimedMark;
};

class DailyQuestRowTest : public EngineFixture, public ::testing::WithParamInterface<RowCase> {};

TEST_P(DailyQuestRowTest, ARowShowsItsQuestsStateWhenBuilt) {
  const RowCase& c = GetParam();
  engine::GameObject* list = engine::GameObject::CreateUI("Quests");
  DailyQuestItemUI* row = engine::Instantiate(QuestRowTemplate(), list);
  ASSERT_NE(row, nullptr);
  UserQuestData quest;
  quest.questId = "q";
  quest.targetAmount = 1;
  quest.currentAmount = c.current;
  quest.isClaimed = c.claimed;
  row->InitQuestItem(quest, nullptr);
  EXPECT_EQ(row->progressParent->activeSelf(), c.progress);
  EXPECT_EQ(row->inProgressButton->activeSelf(), c.inProgress);
  EXPECT_EQ(row->claimButton->gameObject().activeSelf(), c.claim);
  EXPECT_EQ(row->claimedButton->activeSelf(), c.claimedMark);
}

INSTANTIATE_TEST_SUITE_P(
    States, DailyQuestRowTest,
    ::testing::Values(RowCase{"InProgress", 0, false, true, true, false, false},
                      RowCase{"CompleteToClaim", 1, false, false, false, true, false},
                      RowCase{"ClaimedInAnEarlierShow", 1, true, false, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Velmora::Features::DailyReward
