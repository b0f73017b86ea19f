#pragma once
// PopupLeaguesUnlock: what the leaderboard tab shows while the leagues are
// configured but locked, with no data: "Unlock at Level N" from the leagues'
// unlock level; the close button hides it.

#include "engine/ui/graphics.hpp"
#include "kit/ui/base_popup.hpp"

namespace Velmora::Features::Leagues {

class PopupLeaguesUnlock : public ZIDeroRor::UI::BasePopup {
 public:
  engine::Text* levelUnlockText = nullptr;

  void Show(std::any data) override;
  void OnClickCloseButton();
};

}  // namespace Velmora::Features::Leagues
