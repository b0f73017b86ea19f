#include "game/features/lucky_spin/event_lucky_spin.hpp"

#include "engine/tasks/awaitables.hpp"
#include "engine/time/device_clock.hpp"
#include "game/features/lucky_spin/lucky_spin_manager.hpp"
#include "game/features/lucky_spin/popup_lucky_spin.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::Features::LuckySpin {

EventLuckySpin::EventLuckySpin() : BaseEvent(Events::GameEventType::LuckySpin) {
  configActive = config->IsActive;
  unlockLevel = config->LevelUnlock;
}

engine::Task<void> EventLuckySpin::Init() {
  configActive = config->IsActive;
  unlockLevel = config->LevelUnlock;
  if (IsActive()) co_await SpawnManager();
  co_await engine::Yield();
}

engine::Task<void> EventLuckySpin::SpawnManager() {
  spawning_ = true;
  auto* manager = engine::GameObject::Create("LuckySpinManager", managersParent.get())->AddComponent<LuckySpinManager>();
  managerInstance = engine::Handle<LuckySpinManager>(manager);
  co_await manager->Init();
  spawning_ = false;
}

engine::Task<void> EventLuckySpin::TryStartEvent() {
  if (!IsActive() && IsReachUnlockLevel() && !managerInstance && !spawning_) {
    co_await SpawnManager();
    StartEvent();
  }
  co_await engine::Yield();
}

void EventLuckySpin::StartEvent() {
  const Events::EventTime always{engine::DeviceClock::Current()->Now(), engine::DateTime::MaxValue()};
  if (!activeTime) activeTime = always;
  if (!visibleTime) visibleTime = always;
}

engine::Task<void> EventLuckySpin::CheckAndShowUI() {
  if (!IsVisibleActive()) co_return;
  ZIDeroRor::UI::BaseUIManager* ui = ZIDeroRor::UI::BaseUIManager::Existing();
  if (ui == nullptr) co_return;
  co_await ui->ShowPopupAndWaitForHideAsync<PopupLuckySpin>();
  if (LuckySpinManager::HasInstance()) LuckySpinManager::Instance()->UpdateShowFirstTimeOnProgressFullFlag(false);
}

}  // namespace Velmora::Features::LuckySpin
