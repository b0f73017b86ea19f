#pragma once
// The screens of a play-test: none. The play-test has no level flow: no
// in-game screen, no win or lose popup, no shop; the board plays alone.

#include "game/gameplay/level_screens.hpp"

namespace Velmora::LevelEditor {

class LE_PlayTestScreens final : public Gameplay::LevelScreens {
 public:
  void RegisterTemplates() override {}
  void ShowInGame() override {}
  void HideInGame() override {}
  void LeaveToHome(std::function<void(bool fromInGameScreen)> left) override { left(false); }
  engine::Task<void> ShowLose(Gameplay::PopupLoseData) override { co_return; }
  void HideLose() override {}
  void OpenShop() override {}
  void ShowWin(Gameplay::PopupWinData) override {}
};

}  // namespace Velmora::LevelEditor
