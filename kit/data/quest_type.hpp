#pragma once
// What the daily quests count, as the event bus carries it: UpdateQuestProgress
// with a QuestType, UpdateQuestCollectProgress with a CollectTypeQuest.

#include <cstdint>

#include "kit/data/item.hpp"

enum class QuestType : std::int32_t {
  CollectItem = 0,
  MatchTiles = 1,
  WatchAd = 2,
  WinLevels = 3,
  UseBooster = 4,
  Retry = 5,
  Revive = 6,
};

struct CollectTypeQuest {
  QuestType questType = QuestType::CollectItem;
  std::int32_t amount = 0;
  ZIDeroRor::Data::ItemType itemType = ZIDeroRor::Data::ItemType::None;
};
