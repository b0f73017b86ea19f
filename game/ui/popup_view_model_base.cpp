/*
 * Takes the UI manager and a blank header configuration on Awake, and routes the close command
 * through a virtual method that subclasses can override.
 */
#include "game/ui/popup_view_model_base.hpp"

#include "game/ui/game_header_builder.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace ZIDeroRor::UI::SimpleMVVM {

void PopupViewModelBase::Awake() {
  BasePopup::Awake();
  BaseUIManager = ZIDeroRor::UI::BaseUIManager::Existing();
  CurGameHeaderSettings = Velmora::UI::Header::GameHeaderBuilder::Instance().Build();
}

RelayCommand& PopupViewModelBase::OnClosePopupCommand() {
  // Capturing this is sound because the popup owns the command and destroys it with itself.
  if (!_onClosePopupCommand) _onClosePopupCommand = std::make_unique<RelayCommand>([this] { OnExecuteClosePopupCommand(); });
  return *_onClosePopupCommand;
}

void PopupViewModelBase::OnExecuteClosePopupCommand() {
  UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  Hide();
}

}  // namespace ZIDeroRor::UI::SimpleMVVM
