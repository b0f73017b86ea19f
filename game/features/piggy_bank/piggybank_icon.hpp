#pragma once
// PiggybankIcon: a widget of the piggy bank's fill (a bar, "{count}/{max}",
// a badge shown once the bank is full), bound to the manager by its
// subclass's announcement; PiggybankWinIcon is the one in the win popup.

#include <functional>

#include "engine/core/game_object.hpp"
#include "engine/ui/graphics.hpp"
#include "game/features/win_popup_extra.hpp"
#include "kit/ui/ui_progress_bar.hpp"

namespace Velmora::Features::PiggyBank {

class PiggyBankManager;

class PiggybankIcon : public WinPopupExtra {
 public:
  // Authored.
  ZIDeroRor::UI::UIProgressBar* fill = nullptr;
  engine::Text* progressText = nullptr;
  engine::GameObject* badge = nullptr;

  // Set when bound.
  int MaxCoin = 0;

  void BindDependencies(PiggyBankManager& manager);
  void OnMaxCoinReached_ShowNotify();
  virtual void OnProgressUpdated_UpdateProgress(int from, int to);

 protected:
  void OnDestroy() override;

 private:
  std::function<void()> unsubscribe_;
};

}  // namespace Velmora::Features::PiggyBank
