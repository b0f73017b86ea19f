#pragma once
// DailyQuestConfig: the daily quests' settings, loaded by the asset key
// "DailyQuestConfig" and overwritten from the remote key "daily_quest_config":
// the templates each day's five quests are drawn from.

#include <string>
#include <vector>

#include "engine/json/fields.hpp"
#include "engine/json/ranges.hpp"
#include "kit/data/item.hpp"
#include "kit/data/qd_config_asset.hpp"
#include "kit/data/quest_type.hpp"

namespace Velmora::Features::DailyReward {

// A quest template.
struct DailyQuestData {
  std::string questId;  // the template's own; quests get new ones
  QuestType questType = QuestType::WinLevels;
  // For CollectItem and UseBooster: the item that counts.
  ZIDeroRor::Data::ItemType itemType = ZIDeroRor::Data::ItemType::None;
  int targetAmount = 1;
  int currentAmount = 0;  // not copied: a quest starts at 0
  std::string description;
  std::vector<ZIDeroRor::Data::Item> rewards;
};
VELMORA_FIELDS(DailyQuestData, questId, questType, itemType, targetAmount, currentAmount, description, rewards)
// The item counted is any number (an item the game does not know yet never
// counts); a target of 0 would pay at once.
VELMORA_RANGES(DailyQuestData, (questId, 0, 64), (questType, 0, 6), (targetAmount, 1, 10000), (currentAmount, 0, 10000),
               (description, 0, 256), (rewards, 0, 100))

class DailyQuestConfig : public ZIDeroRor::QDUtilities::QDConfigAssetOf<DailyQuestConfig> {
 public:
  bool IsActive = true;
  // True: start on the device's clock without waiting for the web time.
  bool UseLocalTime = true;
  std::vector<DailyQuestData> questTemplates;
};
VELMORA_FIELDS(DailyQuestConfig, IsActive, UseLocalTime, questTemplates)
// The day's five are drawn from at least one template.
VELMORA_RANGES(DailyQuestConfig, (questTemplates, 1, 100))

}  // namespace Velmora::Features::DailyReward
