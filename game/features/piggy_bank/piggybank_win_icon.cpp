#include "game/features/piggy_bank/piggybank_win_icon.hpp"

#include "engine/core/game_object.hpp"
#include "game/features/events/event_controller.hpp"
#include "game/features/piggy_bank/event_piggy_bank.hpp"
#include "game/features/piggy_bank/piggy_bank_manager.hpp"
#include "game/features/piggy_bank/popup_piggy_bank.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Features::PiggyBank {

namespace {

// The piggy-bank event is configured and visible now.
bool IsPiggyBankVisible() {
  using Events::EventController;
  using Events::GameEventType;
  if (!EventController::HasInstance()) return false;
  if (!EventController::Instance()->HasEvent(GameEventType::PiggyBank)) return false;
  const auto* event = EventController::Instance()->GetEvent<EventPiggyBank>(GameEventType::PiggyBank);
  return event != nullptr && event->IsVisibleActive();
}

}  // namespace

void PiggybankWinIcon::OnWinPopupShow() { gameObject().SetActive(IsPiggyBankVisible()); }

void PiggybankWinIcon::OnClickPiggyBank() {
  using ZIDeroRor::UI::BaseUIManager;
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  if (!PiggyBankManager::HasInstance() || !BaseUIManager::HasInstance()) return;
  BaseUIManager::Instance()->ShowPopup<PopupPiggyBank>().Forget();
}

}  // namespace Velmora::Features::PiggyBank
