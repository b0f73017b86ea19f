#pragma once
// PopupLeaguesUnlock: what the leaderboard tab shows while the leagues are
// configured but locked: "Unlock at Level N" from the leagues' unlock level,
// the header emptied while it shows; the close button hides it.

#include "engine/ui/graphics.hpp"
#include "game/ui/game_header_settings.hpp"
#include "kit/ui/base_popup.hpp"

namespace Velmora::Features::Leagues {

class PopupLeaguesUnlock : public ZIDeroRor::UI::BasePopup {
 public:
  engine::Text* levelUnlockText = nullptr;
  UI::Header::GameHeaderSettings headerSettings;

  void Init() override;
  void Show(std::any data) override;
  void Hide() override;
  void OnClickCloseButton();
};

}  // namespace Velmora::Features::Leagues
