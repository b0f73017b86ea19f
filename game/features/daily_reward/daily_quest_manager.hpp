#pragma once
// DailyQuestManager: the day's five quests, drawn from the configuration's
// templates at the first start of each day (the one day rule of
// kit/core/game_day.hpp) and advanced by what the player does: a won level,
// a booster used (both through the level run's events), and the event bus's
// UpdateQuestProgress (21) and UpdateQuestCollectProgress (22). A template no
// input can advance (MatchTiles) is never drawn; an empty or useless template
// list is refused with a log and draws nothing. It waits for the remote
// values, then for the web time unless UseLocalTime says not to.

#include <functional>
#include <memory>
#include <string>

#include "game/features/daily_reward/daily_quest_config.hpp"
#include "game/features/daily_reward/user_daily_quest.hpp"
#include "kit/core/game_day.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/data/const.hpp"
#include "kit/data/shipped_config.hpp"

namespace Velmora::Features::DailyReward {

class DailyRewardIcon;
class PopupDailyReward;

class DailyQuestManager : public SingletonComponent<DailyQuestManager> {
 public:
  static constexpr int kQuestsPerDay = 5;

  std::shared_ptr<DailyQuestConfig> config =
      ShippedConfigByKey<DailyQuestConfig>(ZIDeroRor::Data::CONST::DAILY_QUEST_CONFIG_PATH);
  std::shared_ptr<UserDailyQuest> data =
      std::make_shared<UserDailyQuest>(ZIDeroRor::Data::CONST::DAILY_QUEST_USER_DATA_PATH);
  bool IsReady = false;
  // Picks an index in [0, count): the engine's random generator unless a
  // test sets it.
  std::function<int(int count)> pickTemplate;

  // The badge may have changed.
  MulticastEvent<> OnUpdatedRemainingRewardsToClaim;
  // That quest's progress changed (its questId).
  MulticastEvent<std::string> OnUpdateQuestProgress;

  void UpdateQuestProgress(QuestType questType, int amount, ZIDeroRor::Data::ItemType itemType);
  // Complete and not claimed.
  int GetQuestAmountNoti() const;
  // Marks the quest claimed and saves first; false (nothing to grant) when it
  // is not complete, already claimed or not today's.
  bool ClaimQuest(const std::string& questId);
  void SaveData();

  void OnPopupSpawned_SetupDependencies(PopupDailyReward* popup);
  void OnIconSpawned_SetupDependencies(DailyRewardIcon* icon);

 protected:
  engine::Task<void> OnInited() override;
  void OnDestroy() override;

 private:
  void InitAfterFetchRemoteConfig();
  void OnFetchedTimeFirst();
  void OnFetchedTime();
  void StartCounting();
  void CheckLoginToDay();
  void DrawQuests(std::int64_t today);
  void OnLevelWon() { UpdateQuestProgress(QuestType::WinLevels, 1, ZIDeroRor::Data::ItemType::None); }
  void OnBoosterUsed(ZIDeroRor::Data::ItemType booster) { UpdateQuestProgress(QuestType::UseBooster, 1, booster); }
  void OnQuestBroadcast(QuestType type) { UpdateQuestProgress(type, 1, ZIDeroRor::Data::ItemType::None); }
  void OnCollectBroadcast(CollectTypeQuest collect) {
    UpdateQuestProgress(collect.questType, collect.amount, collect.itemType);
  }

  GameDay::UnfetchedMoment drawMoment_;
  bool listening_ = false;
  bool bound_ = false;
};

// The saved day text of a stamp, "yyyy-MM-dd 00:00:00"; and back (none when
// the text does not follow that pattern).
std::string LoginDayText(std::int64_t stamp);
std::optional<std::int64_t> ReadLoginDay(const std::string& text);

}  // namespace Velmora::Features::DailyReward
