/*
 * Gives the piggy bank event its shipped config, its manager and its popup. SpawnManagers uses the
 * maker once and starts the manager, and CheckAndShowUI shows the popup and waits until it is
 * hidden.
 */
#include "game/features/piggy_bank/event_piggy_bank.hpp"

#include "engine/tasks/awaitables.hpp"
#include "game/features/piggy_bank/piggy_bank_manager.hpp"
#include "game/features/piggy_bank/popup_piggy_bank.hpp"
#include "kit/data/const.hpp"
#include "kit/data/shipped_config.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::Features::PiggyBank {

EventPiggyBank::EventPiggyBank()
    : StandardEvent(ShippedConfigByKey<PiggyBankConfig>(ZIDeroRor::Data::CONST::PIGGY_BANK_CONFIG_PATH)) {}

PiggyBankManager* EventPiggyBank::Manager() const { return manager_.get(); }

engine::Task<void> EventPiggyBank::SpawnManagers() {
  if (!managerTemplate) co_return;
  PiggyBankManager* manager = managerTemplate();
  // Dropped before Init is awaited, so a second call during the wait makes no second manager.
  // HoldsManager is true from here on, even while Init still runs.
  managerTemplate = nullptr;
  manager_ = engine::Handle<PiggyBankManager>(manager);
  if (manager != nullptr) co_await manager->Init();
}

engine::Task<void> EventPiggyBank::CheckAndShowUI() {
  if (!IsVisibleActive()) co_return;
  if (auto* ui = ZIDeroRor::UI::BaseUIManager::Existing()) co_await ui->ShowPopupAndWaitForHideAsync<PopupPiggyBank>();
  // Reached with or without a UI manager, so a visible event always takes at least one frame here.
  co_await engine::NextFrame();
}

}  // namespace Velmora::Features::PiggyBank
