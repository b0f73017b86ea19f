/*
 * Decides whether the global tab may open and what a press on it does. Without a manager that may
 * display, a press shows a notice; otherwise a player who has not yet changed the name gets the
 * nickname popup before the list loads.
 */
#include "game/features/leaderboard/leader_board_tab_bars_handle.hpp"

#include <string>

#include "game/features/leaderboard/global_leader_board_manager.hpp"
#include "game/features/leaderboard/popup_change_user_name.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/notify_message.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Features::GlobalLeaderBoard {

namespace {

GlobalLeaderBoardManager* Manager() {
  return GlobalLeaderBoardManager::HasInstance() ? GlobalLeaderBoardManager::Instance() : nullptr;
}

}  // namespace

// Index 1 is the global tab; every other tab is open without a condition.
bool LeaderBoardTabBarsHandle::GetCondition(int index) {
  if (index != 1) return true;
  const GlobalLeaderBoardManager* manager = Manager();
  return manager != nullptr && manager->CanDisplay();
}

void LeaderBoardTabBarsHandle::OnInit() {
  if (tabBars.size() < 2 || tabBars[1] == nullptr) return;
  // The listener holds a handle, so a press after this component is gone does nothing.
  engine::Handle<LeaderBoardTabBarsHandle> self(this);
  tabBars[1]->onClick.AddListener([self] {
    if (LeaderBoardTabBarsHandle* bar = self.get()) bar->OnPressGlobalTab().Forget();
  });
}

engine::Task<void> LeaderBoardTabBarsHandle::OnPressGlobalTab() {
  ZIDeroRor::UI::UIExtensions::TriggerButtonClickWithQDHaptic(ZIDeroRor::HapticType::LIGHT);
  GlobalLeaderBoardManager* manager = Manager();
  auto* ui = ZIDeroRor::UI::BaseUIManager::Existing();
  if (manager == nullptr || !manager->CanDisplay()) {
    if (ui != nullptr) ui->ShowNotify<ZIDeroRor::UI::NotifyMessage>(std::string("COMING SOON")).Forget();
    co_return;
  }
  // Taken before the waits and tested after them, as the list may be destroyed while the popup is
  // open.
  engine::Handle<GlobalLeaderBoardScrollController> list(scrollController);
  if (manager->HasChangedName()) {
    if (list) co_await list->LoadData(false);
    co_return;
  }
  if (ui != nullptr) co_await ui->ShowPopupAndWaitForHideAsync<PopupChangeUserName>();
  // Forces a load past the reload limit, since the name may just have changed.
  if (list) co_await list->LoadData(true);
}

}  // namespace Velmora::Features::GlobalLeaderBoard
