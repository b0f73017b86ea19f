/*
 * Ties the wheel's manager and popup to the life of its live event. Spawning creates the manager
 * from the template and waits for its Init; the show step opens the popup and resumes once it has
 * been hidden.
 */
#include "game/features/lucky_spin/event_lucky_spin.hpp"

#include "game/features/events/event_controller.hpp"
#include "game/features/lucky_spin/lucky_spin_templates.hpp"
#include "game/features/lucky_spin/popup_lucky_spin.hpp"
#include "kit/data/const.hpp"
#include "kit/data/shipped_config.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::Features::LuckySpin {

EventLuckySpin::EventLuckySpin()
    : StandardEvent(ShippedConfigByKey<LuckySpinConfig>(ZIDeroRor::Data::CONST::LUCKY_SPIN_CONFIG_PATH)),
      luckySpinPf(engine::MakeTemplate<LuckySpinManager>("LuckySpinManager")) {
  EventIcon = LuckySpinIconTemplate();
  Allignment = Events::BaseEventIconAllignment::Right;
  AllignmentIndex = 1;
}

engine::Task<void> EventLuckySpin::SpawnManagers() {
  // HoldsManager answers true from here on, even before an instance exists. The handle is set
  // before the wait, so it can take over the answer when the flag drops.
  spawning_ = true;
  engine::GameObject* parent =
      Events::EventController::HasInstance() ? &Events::EventController::Instance()->gameObject() : nullptr;
  LuckySpinManager* manager = engine::Instantiate(luckySpinPf, parent);
  managerInstance = engine::Handle<LuckySpinManager>(manager);
  co_await manager->Init();
  spawning_ = false;
}

engine::Task<void> EventLuckySpin::CheckAndShowUI() {
  if (!IsVisibleActive()) co_return;
  ZIDeroRor::UI::BaseUIManager* ui = ZIDeroRor::UI::BaseUIManager::Existing();
  if (ui == nullptr) co_return;
  co_await ui->ShowPopupAndWaitForHideAsync<PopupLuckySpin>();
  // The manager is looked up afresh after the wait, since it may be gone by the time the popup
  // closes.
  if (LuckySpinManager::HasInstance()) LuckySpinManager::Instance()->UpdateShowFirstTimeOnProgressFullFlag(false);
}

}  // namespace Velmora::Features::LuckySpin
