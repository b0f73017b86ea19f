/*
 * Hands out a popup's close command, which plays click feedback and then hides the popup.
 */
#include "kit/ui/simple_mvvm.hpp"

#include "kit/ui/ui_extensions.hpp"

namespace ZIDeroRor::UI::SimpleMVVM {

RelayCommand& PopupViewModelBase::OnClosePopupCommand() {
  // Made on the first call and then reused; the action holds a raw this.
  if (!_onClosePopupCommand) _onClosePopupCommand = std::make_unique<RelayCommand>([this] { OnExecuteClosePopupCommand(); });
  return *_onClosePopupCommand;
}

void PopupViewModelBase::OnExecuteClosePopupCommand() {
  UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  Hide();
}

}  // namespace ZIDeroRor::UI::SimpleMVVM
