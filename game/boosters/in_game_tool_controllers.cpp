#include "game/boosters/in_game_tool_controllers.hpp"

#include "game/boosters/popup_in_game_tool_base.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace ZIDeroRor::UI {

namespace {

template <typename T>
void ShowBuyPopup() {
  if (BaseUIManager::HasInstance()) BaseUIManager::Instance()->ShowPopup<T>().Forget();
}

}  // namespace

void ExtraSlotToolController::ShowPopup() { ShowBuyPopup<PopupExtraSlot>(); }
void MangetToolController::ShowPopup() { ShowBuyPopup<PopupMagnet>(); }
void ShuffleToolController::ShowPopup() { ShowBuyPopup<PopupShuffle>(); }

}  // namespace ZIDeroRor::UI
