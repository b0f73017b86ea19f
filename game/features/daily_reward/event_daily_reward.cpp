#include "game/features/daily_reward/event_daily_reward.hpp"

#include "engine/core/log.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/time/device_clock.hpp"
#include "game/features/daily_reward/daily_quest_manager.hpp"
#include "game/features/daily_reward/daily_reward_manager.hpp"
#include "game/features/daily_reward/popup_daily_reward.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::Features::DailyReward {

EventDailyReward::EventDailyReward() : BaseEvent(Events::GameEventType::DailyReward) {
  configActive = config->IsActive;
  unlockLevel = config->LevelUnlock;
}

engine::Task<void> EventDailyReward::Init() {
  configActive = config->IsActive;
  unlockLevel = config->LevelUnlock;
  if (!IsActive())
    engine::Log::Info("[DAILY QUEST MANAGER and DAILY REWARD MANAGER] has not been initialized.");
  else
    co_await SpawnManagers();
  co_await engine::Yield();
}

engine::Task<void> EventDailyReward::SpawnManagers() {
  spawning_ = true;
  engine::GameObject* parent = managersParent.get();
  auto* reward = engine::GameObject::Create("DailyRewardManager", parent)->AddComponent<DailyRewardManager>();
  co_await reward->Init();
  engine::Log::Info("[DAILY REWARD MANAGER] has been initialized.");
  auto* quests = engine::GameObject::Create("DailyQuestManager", parent)->AddComponent<DailyQuestManager>();
  co_await quests->Init();
  engine::Log::Info("[DAILY QUEST MANAGER] has been initialized.");
  spawning_ = false;
}

engine::Task<void> EventDailyReward::TryStartEvent() {
  if (!IsActive() && IsReachUnlockLevel() && !spawning_) {
    co_await SpawnManagers();
    StartEvent();
  }
  co_await engine::Yield();
}

void EventDailyReward::StartEvent() {
  const Events::EventTime always{engine::DeviceClock::Current()->Now(), engine::DateTime::MaxValue()};
  if (!activeTime) activeTime = always;
  if (!visibleTime) visibleTime = always;
}

engine::Task<void> EventDailyReward::CheckAndShowUI() {
  if (!IsReachUnlockLevel() || !DailyRewardManager::HasInstance() || !DailyRewardManager::Instance()->IsReady) co_return;
  DailyRewardManager::Instance()->CheckAndUnactiveFirstTimeShow();
  if (ZIDeroRor::UI::BaseUIManager* ui = ZIDeroRor::UI::BaseUIManager::Existing())
    co_await ui->ShowPopupAndWaitForHideAsync<PopupDailyReward>();
}

}  // namespace Velmora::Features::DailyReward
