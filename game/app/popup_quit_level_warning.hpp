#pragma once
// PopupQuitLevelWarning: confirms leaving a level in progress. Leaving costs
// a life and the progress of the live events at stake, which its row warns
// about first, one press per event; closing keeps playing.

#include "engine/tasks/task.hpp"
#include "game/ui/game_header_settings.hpp"
#include "game/ui/lose_progress_panel.hpp"
#include "kit/ui/base_popup.hpp"

namespace Velmora::App {

class PopupQuitLevelWarning : public ZIDeroRor::UI::BasePopup {
 public:
  // Authored: the row's panels, one per feature at stake, in the row's order.
  UI::LoseProgressPanels losePanels;

  void Init() override;
  void Show(std::any data) override;
  void Hide() override;

  void OnClickLeave();
  void OnClickClose();

 private:
  engine::Task<void> QuitToHome();

  UI::Header::GameHeaderSettings headerSettings;
  bool leaving_ = false;
};

}  // namespace Velmora::App
