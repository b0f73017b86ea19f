#include "game/features/piggy_bank/popup_piggy_bank.hpp"

#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Features::PiggyBank {

void PopupPiggyBank::OnClickClose() {
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  Hide();
}

}  // namespace Velmora::Features::PiggyBank
