#pragma once
// ScrollScreenHome: the home screen, the middle of the strip. It shows the
// level to play ("Level N") with its difficulty (the play button, level bar,
// car and traffic-sign art per difficulty; a "HARD" or "SUPER HARD" title),
// the chapter widget and the offer and event icons in four side panels, its
// effects (started whenever it becomes the current screen), and the play
// button: with a life it covers the start of the level with the
// soft-loading screen, hides the strip after 0.5 s and plays; without one it
// offers the refill popup. The difficulty is read once the level data's
// refresh has finished (the latest refresh wins), and an art list without an
// entry for it is logged and left as it is. The play button takes no touches
// from a level's start until ActivePlayBtn(true) or the player is back home
// from the level. Made once by the UI manager with the other scroll screens;
// its controls are its template's children.

#include <string>
#include <vector>

#include "engine/fx/particle_system.hpp"
#include "engine/input/ui_raycast.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/graphics.hpp"
#include "game/features/events/ui_event_icon_controller.hpp"
#include "game/level/level_enums.hpp"
#include "game/ui/game_header_settings.hpp"
#include "game/ui/home_widgets.hpp"
#include "kit/ui/base_screen.hpp"

namespace Velmora::App {

class ScrollScreenHome : public ZIDeroRor::UI::BaseScrollScreen {
 public:
  ScrollScreenHome() { scrollScreenType = ZIDeroRor::UI::ScrollScreenType::HomeScreen; }

  // The features' widgets: the running offers' icons and the chapter.
  UI::HomeWidget* offerIconController = nullptr;
  Features::Events::UIEventIconController* eventIconController = nullptr;
  UI::Header::GameHeaderSettings headerSettings;
  // The screen's effects, started whenever it becomes the current screen.
  std::vector<engine::ParticleSystem*> particles;
  engine::Text* currentLevel = nullptr;
  engine::GameObject* panelLeft = nullptr;
  engine::GameObject* panelRight = nullptr;
  engine::GameObject* panelTop = nullptr;
  engine::GameObject* panelBottom = nullptr;
  UI::HomeChapterWidget* chapterUI = nullptr;
  engine::Image* playBtnSprite = nullptr;
  engine::Image* progressBarImg = nullptr;
  engine::GameObject* titleDifficult = nullptr;
  std::vector<std::string> listButtonImg;
  std::vector<std::string> listProgressImg;
  std::vector<engine::GameObject*> listCarObj;
  std::vector<std::string> trafficsImage;
  engine::Text* difficultTxt = nullptr;
  engine::Image* trafficSignImg = nullptr;
  engine::Transform* bottomPadding = nullptr;
  engine::GraphicRaycaster* raycast = nullptr;
  bool isPlayingAnimation = false;

  void Init() override;
  void Show(std::any data) override;
  void Hide() override;
  void OnSwitchScreen() override;
  void OnBeforeShowScreen() override;

  engine::Task<void> UpdateUI();
  engine::Task<void> OnClickPlay();
  void OnClickSettings();
  void HideAllScrollScreensAndPlayGame();
  void ChangeInteractStatusPlayBtn(bool status);
  engine::Task<void> ShowEventAndOfferIconAnim();

  // Registers the home screen's template (its controls and art lists).
  static void RegisterTemplate();

 protected:
  void RegisterButtons() override;
  void OnDestroy() override;

 private:
  void DisablePanel();
  void SetActivePanels(bool active);
  void ShowDifficulty(LevelDifficulty difficulty);
  void OnLeaveGame();
  void OnBackHome();

  int updateGeneration_ = 0;
  bool listening_ = false;
};

}  // namespace Velmora::App
