/*
 * Keeps one day's set of quests: it restores the saved set, decides whether that set still belongs
 * to today, draws a new one if not, and moves progress forward as game events arrive. Start-up is
 * a chain in which each link may wait for an event: OnInited, then InitAfterFetchRemoteConfig,
 * then StartCounting, which checks the day before it sets IsReady. Inputs meet in
 * UpdateQuestProgress, which changes the shared record in data, tells listeners and saves. The
 * saved loginToday text links one start to the next, and OnFetchedTime may move it forward later.
 */
#include "game/features/daily_reward/daily_quest_manager.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/saturating.hpp"
#include "engine/core/world.hpp"
#include "engine/tasks/awaitables.hpp"
#include "game/features/daily_reward/daily_reward_icon.hpp"
#include "game/features/daily_reward/popup_daily_reward.hpp"
#include "game/features/daily_reward/quest_id.hpp"
#include "game/gameplay/level_events.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/core/real_time_utility.hpp"
#include "kit/services/qd_remote_config.hpp"

namespace Velmora::Features::DailyReward {

namespace {

using ZIDeroRor::Data::ItemType;

// A template some input advances: no input counts MatchTiles.
bool CanAdvance(const DailyQuestData& quest) { return quest.questType != QuestType::MatchTiles; }

// For these types progress depends on the item as well as the type, so UpdateQuestProgress also
// compares itemType.
bool CountsItem(QuestType type) { return type == QuestType::CollectItem || type == QuestType::UseBooster; }

}  // namespace

// Keeps the day and writes the time as midnight, so two stamps of the same day give the same text.
std::string LoginDayText(std::int64_t stamp) {
  const engine::DateTime day = GameDay::DateOf(stamp);
  char text[24];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d 00:00:00", day.Year(), day.Month(), day.Day());
  return text;
}

std::optional<std::int64_t> ReadLoginDay(const std::string& text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  char end = 0;
  // The final %c catches leftover text: a clean read converts exactly 6 values, and a seventh
  // means something follows the seconds. The length check refuses "21/12/2026" at once, as it has
  // 10 characters and not 19.
  if (text.size() != 19 ||
      std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &year, &month, &day, &hour, &minute, &second, &end) != 6)
    return std::nullopt;
  // The order matters: month is known to be 1 to 12 before DaysInMonth is asked about it.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > engine::DateTime::DaysInMonth(year, month) || hour > 23 ||
      minute > 59 || second > 59)
    return std::nullopt;
  // The time of day is checked but then dropped, so the stamp stands for the day alone.
  return GameDay::StampOf(engine::DateTime(year, month, day, 0, 0, 0, 0, engine::DateTimeKind::Utc));
}

engine::Task<void> DailyQuestManager::OnInited() {
  data->Init();
  try {
    co_await data->Load();
  } catch (const std::exception& error) {
    // A failed load does not stop start-up. Whether quests are drawn is settled later, by what
    // loginToday then holds.
    engine::Log::Error(std::string("Error ") + error.what() + ". Init new data!");
  }
  if (!config->IsActive) {
    // With the feature off, the coroutine ends before a listener is added, so no quest is drawn or
    // advanced.
    engine::Destroy(&gameObject());
    co_return;
  }
  // If the remote values are already in, their event may not come again, so the next step is
  // called directly.
  if (QDRemoteConfig::HasInstance() && QDRemoteConfig::Instance()->IsInitialized)
    InitAfterFetchRemoteConfig();
  else
    QDRemoteConfig::OnCompleteFetchData.Add(Listener(this, &DailyQuestManager::InitAfterFetchRemoteConfig));
  co_await engine::Yield();
}

void DailyQuestManager::InitAfterFetchRemoteConfig() {
  QDRemoteConfig::OnCompleteFetchData.Remove(Listener(this, &DailyQuestManager::InitAfterFetchRemoteConfig));
  // The fetch event can be raised more than once; without this guard the listeners below would be
  // added again.
  if (bound_) return;
  bound_ = true;
  PopupDailyReward::OnPopupSpawned.Add(Listener(this, &DailyQuestManager::OnPopupSpawned_SetupDependencies));
  DailyRewardIcon::OnIconSpawned.Add(Listener(this, &DailyQuestManager::OnIconSpawned_SetupDependencies));
  // An icon that spawned before the listener was added has already raised its event, so it is
  // looked up and bound here.
  if (DailyRewardIcon* icon = engine::Find<DailyRewardIcon>()) OnIconSpawned_SetupDependencies(icon);
  // Until the web time arrives nothing is drawn or counted, and IsReady stays false.
  if (!config->UseLocalTime && !RealTimeUtility::HasFetched()) {
    RealTimeUtility::OnFetchedSuccess.Add(Listener(this, &DailyQuestManager::OnFetchedTimeFirst));
    return;
  }
  StartCounting();
}

void DailyQuestManager::OnFetchedTimeFirst() {
  RealTimeUtility::OnFetchedSuccess.Remove(Listener(this, &DailyQuestManager::OnFetchedTimeFirst));
  StartCounting();
}

void DailyQuestManager::StartCounting() {
  // A second pass would register the inputs twice, and one won level would then count as two.
  if (listening_) return;
  listening_ = true;
  Gameplay::LevelEvents::OnLevelWon.Add(Listener(this, &DailyQuestManager::OnLevelWon));
  Gameplay::LevelEvents::OnBoosterUsed.Add(Listener(this, &DailyQuestManager::OnBoosterUsed));
  ListenerManager& bus = ListenerManager::Instance();
  bus.Register(ListenType::UpdateQuestProgress, Listener(this, &DailyQuestManager::OnQuestBroadcast));
  bus.Register(ListenType::UpdateQuestCollectProgress, Listener(this, &DailyQuestManager::OnCollectBroadcast));
  RealTimeUtility::OnFetchedSuccess.Add(Listener(this, &DailyQuestManager::OnFetchedTime));
  // The day check comes before IsReady, so code that waits for the flag finds today's draw already
  // decided. This is the sole call, so a midnight passed while the game runs draws nothing until
  // the next start.
  CheckLoginToDay();
  IsReady = true;
}

// The day rule at a fetch: quests drawn before it belong to the day the web
// time gives that moment when that day is later; the draw day never moves
// back.
void DailyQuestManager::OnFetchedTime() {
  const std::optional<std::int64_t> drawn = drawMoment_.TakeFetchedDay();
  const std::optional<std::int64_t> saved = data->loginToday ? ReadLoginDay(*data->loginToday) : std::nullopt;
  // Only the day text moves; the quests and their progress stay. If the text says the 21st but the
  // draw really fell on the 22nd, it becomes the 22nd, and another start on the 22nd keeps the set
  // instead of replacing it.
  if (!saved || !drawn || !GameDay::IsPast(*saved, *drawn)) return;
  data->loginToday = LoginDayText(*drawn);
  data->Save();
}

void DailyQuestManager::CheckLoginToDay() {
  const std::int64_t today = GameDay::Today();
  // A text that does not read is another day: the quests are drawn anew. A
  // draw day after today (the clock moved back) keeps its quests until the
  // day after it.
  const std::optional<std::int64_t> saved = data->loginToday ? ReadLoginDay(*data->loginToday) : std::nullopt;
  if (saved && !GameDay::IsPast(*saved, today)) return;
  DrawQuests(today);
}

void DailyQuestManager::DrawQuests(std::int64_t today) {
  // These pointers refer into config->questTemplates, so that list must not change until the draw
  // is done.
  std::vector<const DailyQuestData*> drawable;
  for (const DailyQuestData& quest : config->questTemplates)
    if (CanAdvance(quest)) drawable.push_back(&quest);
  if (drawable.empty()) {
    engine::Log::Error("[DailyQuestManager] No quest template any input can advance; no quests today.");
    // Returning before Reset keeps the earlier quests and their old day, so the next start tries
    // the draw again.
    return;
  }
  data->Reset();
  const int count = static_cast<int>(drawable.size());
  for (int i = 0; i < kQuestsPerDay; ++i) {
    // Picks are independent, so one template can be drawn several times in a day.
    const int picked = pickTemplate ? pickTemplate(count) : engine::Random::Range(0, count);
    // The clamp keeps an out-of-range result from pickTemplate inside the list: with 3 templates,
    // a pick of 7 becomes 2.
    const DailyQuestData& quest = *drawable[static_cast<std::size_t>(std::clamp(picked, 0, count - 1))];
    // The template's values are copied, so a later change to the configuration leaves drawn quests
    // as they are. Each copy gets its own id, which lets ClaimQuest tell two draws of one template
    // apart.
    data->userQuestData.push_back(UserQuestData{.questId = NewQuestId(),
                                                .questType = quest.questType,
                                                .itemType = quest.itemType,
                                                .targetAmount = quest.targetAmount,
                                                .currentAmount = 0,
                                                .rewards = quest.rewards,
                                                .description = quest.description,
                                                .isClaimed = false});
  }
  data->loginToday = LoginDayText(today);
  // Notes the moment of the draw, which OnFetchedTime later asks for as a web-time day.
  drawMoment_.Note();
  data->Save();
}

void DailyQuestManager::UpdateQuestProgress(QuestType questType, int amount, ItemType itemType) {
  bool reached = false;
  for (UserQuestData& quest : data->userQuestData) {
    // Skipping completed quests means reached turns true only when this very call completes one.
    if (quest.IsQuestCompleted() || quest.questType != questType) continue;
    // An event without an item advances no item quest, so a UseBooster sent through
    // OnQuestBroadcast, which passes None, has no effect.
    if (CountsItem(questType) && (itemType == ItemType::None || itemType != quest.itemType)) continue;
    // The sum saturates before it is capped: 10 plus INT32_MAX stays at INT32_MAX, and the cap
    // then gives 50 for a target of 50.
    quest.currentAmount = std::min(engine::SaturatingAdd(quest.currentAmount, amount), quest.targetAmount);
    // Raised inside the loop, so a listener must not add or remove quests.
    OnUpdateQuestProgress.Invoke(quest.questId);
    reached = reached || quest.IsQuestCompleted();
  }
  // Raised once after the loop, however many quests were completed together.
  if (reached) OnUpdatedRemainingRewardsToClaim.Invoke();
  data->Save();
}

int DailyQuestManager::GetQuestAmountNoti() const {
  return static_cast<int>(std::count_if(data->userQuestData.begin(), data->userQuestData.end(),
                                        [](const UserQuestData& quest) { return quest.IsQuestCompleted() && !quest.isClaimed; }));
}

bool DailyQuestManager::ClaimQuest(const std::string& questId) {
  for (UserQuestData& quest : data->userQuestData) {
    if (quest.questId != questId) continue;
    if (!quest.IsQuestCompleted() || quest.isClaimed) {
      engine::Log::Warning("[DailyQuestManager] Quest " + questId + " cannot be claimed now.");
      return false;
    }
    // Marked and saved before true is returned, so a repeated call for the same id is refused
    // above and the reward is not granted twice.
    quest.isClaimed = true;
    data->Save();
    return true;
  }
  engine::Log::Warning("[DailyQuestManager] Quest " + questId + " is not one of today's.");
  return false;
}

void DailyQuestManager::SaveData() {
  data->Save();
  OnUpdatedRemainingRewardsToClaim.Invoke();
}

void DailyQuestManager::OnPopupSpawned_SetupDependencies(PopupDailyReward* popup) {
  popup->OnSaveDailyQuestData.Add(Listener(this, &DailyQuestManager::SaveData));
  popup->BindSecondDependencies(this);
  popup->InitDailyQuest(data->userQuestData);
}

void DailyQuestManager::OnIconSpawned_SetupDependencies(DailyRewardIcon* icon) { icon->BindDependencies(this); }

// The events are static or belong to the bus and can outlive this object, so a listener left
// behind would call into a destroyed manager. A listener added anywhere above needs its removal
// here, including those that are normally removed after one use.
void DailyQuestManager::OnDestroy() {
  Gameplay::LevelEvents::OnLevelWon.Remove(Listener(this, &DailyQuestManager::OnLevelWon));
  Gameplay::LevelEvents::OnBoosterUsed.Remove(Listener(this, &DailyQuestManager::OnBoosterUsed));
  ListenerManager& bus = ListenerManager::Instance();
  bus.Unregister(ListenType::UpdateQuestProgress, Listener(this, &DailyQuestManager::OnQuestBroadcast));
  bus.Unregister(ListenType::UpdateQuestCollectProgress, Listener(this, &DailyQuestManager::OnCollectBroadcast));
  PopupDailyReward::OnPopupSpawned.Remove(Listener(this, &DailyQuestManager::OnPopupSpawned_SetupDependencies));
  DailyRewardIcon::OnIconSpawned.Remove(Listener(this, &DailyQuestManager::OnIconSpawned_SetupDependencies));
  RealTimeUtility::OnFetchedSuccess.Remove(Listener(this, &DailyQuestManager::OnFetchedTimeFirst));
  RealTimeUtility::OnFetchedSuccess.Remove(Listener(this, &DailyQuestManager::OnFetchedTime));
  QDRemoteConfig::OnCompleteFetchData.Remove(Listener(this, &DailyQuestManager::InitAfterFetchRemoteConfig));
  SingletonComponent::OnDestroy();
}

}  // namespace Velmora::Features::DailyReward
