#include "game/features/piggy_bank/event_piggy_bank.hpp"

#include "engine/tasks/awaitables.hpp"
#include "engine/time/device_clock.hpp"
#include "game/features/piggy_bank/piggy_bank_manager.hpp"
#include "game/features/piggy_bank/popup_piggy_bank.hpp"
#include "kit/core/date_time_extensions.hpp"
#include "kit/data/const.hpp"
#include "kit/data/shipped_config.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::Features::PiggyBank {

namespace {

engine::DateTime Now() { return engine::DeviceClock::Current()->Now(); }

int CurrentLevel() {
  using ZIDeroRor::Data::UserDataManager;
  return UserDataManager::HasInstance() ? UserDataManager::Instance()->CurrentLevel() : 0;
}

}  // namespace

bool EventPiggyBank::IsOpen(const std::optional<Events::EventTime>& window) { return window && !window->IsExpired(); }

engine::Task<void> EventPiggyBank::Init() {
  unlockLevel = config_->LevelUnlock;
  configActive = config_->IsActive;
  IsInited = true;
  if (IsActive()) {
    co_await SpawnManager();
    managerTemplate = nullptr;
  }
  co_await engine::NextFrame();
}

engine::Task<void> EventPiggyBank::SpawnManager() {
  if (!managerTemplate) co_return;
  manager_ = managerTemplate();
  managerTemplate = nullptr;
  if (manager_ != nullptr) co_await manager_->Init();
}

engine::Task<void> EventPiggyBank::TryStartEvent() {
  if (!IsActive() && IsReachUnlockLevel() && manager_ == nullptr && managerTemplate) {
    co_await SpawnManager();
    StartEvent();
  }
  co_await engine::NextFrame();
}

void EventPiggyBank::StartEvent() {
  const Events::EventTime always{Now(), engine::DateTime::MaxValue()};
  if (!activeTime) activeTime = always;
  if (!visibleTime) visibleTime = always;
}

void EventPiggyBank::ExtendEvent(int minutes) {
  const bool expired = IsActiveTimeExpired() || !activeTime;
  const engine::DateTime from = expired ? Now() : activeTime->ExpiredTime;
  activeTime = visibleTime = Events::EventTime{Now(), DateTimeExtensions::AddMinutesSaturated(from, minutes)};
}

engine::Task<void> EventPiggyBank::CheckAndShowUI() {
  if (!IsVisibleActive()) co_return;
  if (auto* ui = ZIDeroRor::UI::BaseUIManager::Existing()) co_await ui->ShowPopupAndWaitForHideAsync<PopupPiggyBank>();
  co_await engine::NextFrame();
}

bool EventPiggyBank::IsVisibleTimeExpired() const {
  if (!config_ || !config_->HasVisibleDuration) return false;
  return !IsOpen(visibleTime);
}

bool EventPiggyBank::IsActiveTimeExpired() const {
  if (!config_ || !config_->HasActiveDuration) return false;
  return !IsOpen(activeTime);
}

bool EventPiggyBank::IsVisibleActive() const {
  return visibleTime.has_value() && !IsVisibleTimeExpired() && config_ && config_->IsActive;
}

bool EventPiggyBank::IsActive() const {
  return activeTime.has_value() && !IsActiveTimeExpired() && config_ && config_->IsActive;
}

bool EventPiggyBank::IsReachUnlockLevel() const { return config_ && CurrentLevel() >= config_->LevelUnlock; }
bool EventPiggyBank::IsReachedExactUnlockLevel() const { return config_ && CurrentLevel() == config_->LevelUnlock; }

}  // namespace Velmora::Features::PiggyBank
