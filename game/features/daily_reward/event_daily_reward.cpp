/*
 * Connects the daily features to the event system: the constructor sets the configuration, the
 * icon and the manager templates, SpawnManagers creates the two managers one after the other, and
 * CheckAndShowUI opens the daily popup once level and readiness allow.
 */
#include "game/features/daily_reward/event_daily_reward.hpp"

#include "engine/core/log.hpp"
#include "game/features/daily_reward/daily_reward_templates.hpp"
#include "game/features/daily_reward/popup_daily_reward.hpp"
#include "game/features/events/event_controller.hpp"
#include "kit/data/const.hpp"
#include "kit/data/shipped_config.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::Features::DailyReward {

EventDailyReward::EventDailyReward()
    : StandardEvent(ShippedConfigByKey<DailyRewardConfig>(ZIDeroRor::Data::CONST::DAILY_REWARD_CONFIG_PATH)),
      dailyRewardPf(engine::MakeTemplate<DailyRewardManager>("DailyRewardManager")),
      dailyQuestPf(engine::MakeTemplate<DailyQuestManager>("DailyQuestManager")) {
  EventIcon = DailyRewardIconTemplate();
  Allignment = Events::BaseEventIconAllignment::Right;
  AllignmentIndex = 0;
}

engine::Task<void> EventDailyReward::Init() {
  co_await StandardEvent::Init();
  if (!IsActive()) engine::Log::Info("[DAILY QUEST MANAGER and DAILY REWARD MANAGER] has not been initialized.");
}

engine::Task<void> EventDailyReward::SpawnManagers() {
  spawning_ = true;
  engine::GameObject* parent =
      Events::EventController::HasInstance() ? &Events::EventController::Instance()->gameObject() : nullptr;
  // This does not wait for the web time: OnInited only subscribes to the fetch and returns, so
  // IsReady may still be false afterwards. CheckAndShowUI tests it for that reason.
  co_await engine::Instantiate(dailyRewardPf, parent)->Init();
  engine::Log::Info("[DAILY REWARD MANAGER] has been initialized.");
  co_await engine::Instantiate(dailyQuestPf, parent)->Init();
  engine::Log::Info("[DAILY QUEST MANAGER] has been initialized.");
  spawning_ = false;
}

engine::Task<void> EventDailyReward::CheckAndShowUI() {
  if (!IsReachUnlockLevel() || !DailyRewardManager::HasInstance() || !DailyRewardManager::Instance()->IsReady) co_return;
  // The flag is cleared and saved before the popup opens, so closing the app while it shows does
  // not bring the first-time state back.
  DailyRewardManager::Instance()->CheckAndUnactiveFirstTimeShow();
  if (ZIDeroRor::UI::BaseUIManager* ui = ZIDeroRor::UI::BaseUIManager::Existing())
    co_await ui->ShowPopupAndWaitForHideAsync<PopupDailyReward>();
}

}  // namespace Velmora::Features::DailyReward
