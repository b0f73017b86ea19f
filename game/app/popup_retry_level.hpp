#pragma once
// PopupRetryLevel: confirms restarting a level in progress. Restarting costs
// a life and the road-race and good-delivery progress at stake, which its row
// warns about first. With no life left the refill popup decides: a refill
// restarts, a close keeps the level running and its progress untouched.

#include "engine/tasks/task.hpp"
#include "engine/ui/graphics.hpp"
#include "game/ui/game_header_settings.hpp"
#include "game/ui/lose_progress_panel.hpp"
#include "kit/ui/base_popup.hpp"

namespace Velmora::App {

class PopupRetryLevel : public ZIDeroRor::UI::BasePopup {
 public:
  // Authored.
  engine::Text* titleTxt = nullptr;
  // Authored: the row's panels, one per feature at stake, in the row's order.
  UI::LoseProgressPanels losePanels;

  void Init() override;
  void Show(std::any data) override;
  void Hide() override;

  void OnClickRetry();
  void OnClickClose();

 private:
  engine::Task<void> RetryLevel();
  engine::Task<void> Replay();

  UI::Header::GameHeaderSettings headerSettings;
  bool retrying_ = false;
};

}  // namespace Velmora::App
