#pragma once
// PopupQuitLevel: follows a lost level given up from the lose popup (which
// took a life): retry the level for one more life, or go home. With no life
// left, retry opens the refill popup: a refill replays, a close goes home.

#include "engine/tasks/task.hpp"
#include "game/ui/game_header_settings.hpp"
#include "kit/ui/base_popup.hpp"

namespace Velmora::App {

class PopupQuitLevel : public ZIDeroRor::UI::BasePopup {
 public:
  void Init() override;
  void Show(std::any data) override;
  void Hide() override;

  void OnClickRetry();
  void OnClickClose();

 private:
  engine::Task<void> Replay();
  engine::Task<void> QuitToHome();

  UI::Header::GameHeaderSettings headerSettings;
  bool choosing_ = false;  // the choice of this show is taken once
};

}  // namespace Velmora::App
