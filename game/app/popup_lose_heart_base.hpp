#pragma once
// PopupLoseHeartBase: the base of a popup about losing a life: it shows the
// lives in the header while it is up (switched in and back with the
// animation) and the player's level as "LEVEL {0}". Its two buttons only give
// the button feedback; a derived popup gives them their effect.

#include <any>

#include "engine/ui/graphics.hpp"
#include "game/ui/game_header_settings.hpp"
#include "kit/ui/base_popup.hpp"

namespace Velmora::App {

class PopupLoseHeartBase : public ZIDeroRor::UI::BasePopup {
 public:
  UI::Header::GameHeaderSettings headerSettings;
  // Authored.
  engine::Text* level = nullptr;

  void Init() override;
  void Show(std::any data) override;
  void Hide() override;

  virtual void OnClickCloseButton();
  virtual void OnClickActionButton();
};

}  // namespace Velmora::App
