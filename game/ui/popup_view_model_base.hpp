#pragma once
// PopupViewModelBase: a popup that is its own view model. It keeps the UI
// manager and the header configuration it shows with, both taken when it is
// created; its close command plays the click feedback and hides it.

#include <memory>

#include "game/ui/game_header_settings.hpp"
#include "kit/ui/base_popup.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/simple_mvvm.hpp"

namespace ZIDeroRor::UI::SimpleMVVM {

class PopupViewModelBase : public BasePopup, public INotifyPropertyChanged, public IPopupViewModel {
 public:
  // None when the scene has no UI manager.
  ZIDeroRor::UI::BaseUIManager* BaseUIManager = nullptr;
  Velmora::UI::Header::GameHeaderSettings CurGameHeaderSettings;

  // Made on first use; always the same command.
  RelayCommand& OnClosePopupCommand() override;

 protected:
  // Subclasses call this first in their own Awake.
  void Awake() override;
  virtual void OnExecuteClosePopupCommand();

 private:
  std::unique_ptr<RelayCommand> _onClosePopupCommand;
};

}  // namespace ZIDeroRor::UI::SimpleMVVM
