#pragma once
// UserDailyQuest: the saved quests of the day (a `.dat` record, asset key
// "UserDailyQuest"): the day they were drawn, written "yyyy-MM-dd 00:00:00",
// and the five quests in draw order.

#include <optional>
#include <string>
#include <vector>

#include "engine/json/ranges.hpp"
#include "kit/data/item.hpp"
#include "kit/data/qd_data_asset.hpp"
#include "kit/data/quest_type.hpp"

namespace Velmora::Features::DailyReward {

struct UserQuestData {
  std::string questId;  // a random UUID, unique per quest
  QuestType questType = QuestType::WinLevels;
  ZIDeroRor::Data::ItemType itemType = ZIDeroRor::Data::ItemType::None;
  int targetAmount = 1;
  int currentAmount = 0;
  std::vector<ZIDeroRor::Data::Item> rewards;
  std::string description;
  bool isClaimed = false;

  bool IsQuestCompleted() const { return currentAmount >= targetAmount; }
};
VELMORA_FIELDS(UserQuestData, questId, questType, itemType, targetAmount, currentAmount, rewards, description,
               isClaimed)
VELMORA_RANGES(UserQuestData, (questId, 0, 64), (questType, 0, 6), (targetAmount, 1, 10000), (currentAmount, 0, 10000),
               (rewards, 0, 100), (description, 0, 256))
// Progress stops at its target.
inline std::string QuestProgressFailure(const UserQuestData& quest) {
  return quest.currentAmount > quest.targetAmount ? "progress past its target" : "";
}
VELMORA_RULE(UserQuestData, QuestProgressFailure)

class UserDailyQuest : public ZIDeroRor::Data::QDDataAsset<UserDailyQuest> {
 public:
  std::optional<std::string> loginToday;
  std::vector<UserQuestData> userQuestData;

  explicit UserDailyQuest(std::string assetName = "UserDailyQuest") : QDDataAsset(std::move(assetName)) {}

  void Reset() override {
    loginToday.reset();
    userQuestData.clear();
  }
};
VELMORA_FIELDS_WITH_BASE(UserDailyQuest, ZIDeroRor::Data::QDDataAsset<UserDailyQuest>, loginToday, userQuestData)
// Five quests a day are drawn.
VELMORA_RANGES(UserDailyQuest, (loginToday, 0, 64), (userQuestData, 0, 100))

}  // namespace Velmora::Features::DailyReward
