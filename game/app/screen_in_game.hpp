#pragma once
// ScreenInGame: the screen over the board while a level runs: the level
// number, the board's look and title by the level's difficulty ("HARD",
// "SUPER HARD"), and the three booster buttons. While it shows, the header
// holds the stars and the settings button; its top panel keeps clear of the
// notch and its bottom panel sits above the banner and the bottom safe area,
// following every banner height broadcast.

#include <vector>

#include "engine/tasks/task.hpp"
#include "engine/ui/animation.hpp"
#include "engine/ui/graphics.hpp"
#include "game/boosters/in_game_tool_controller_base.hpp"
#include "game/ui/game_header_settings.hpp"
#include "kit/ui/base_screen.hpp"

namespace Velmora::App {

class ScreenInGame : public ZIDeroRor::UI::BaseScreen {
 public:
  static constexpr float kHardTitleWidth = 162;
  static constexpr float kSuperHardTitleWidth = 295;

  // Authored (set by the template).
  engine::Text* level = nullptr;
  engine::Image* levelBoard = nullptr;
  std::vector<std::string> listDifficultImg{"board_normal", "board_hard", "board_super_hard"};
  engine::Text* difficultTxt = nullptr;
  engine::Image* titleDifficultImg = nullptr;
  engine::RectTransform* topPanel = nullptr;
  engine::RectTransform* bottomPanel = nullptr;
  // The board that a hard level's start scales back in, and the sequence
  // that plays while a hard level runs.
  engine::Transform* boardScaleTarget = nullptr;
  engine::AnimationSequencer* hardLevelAnimation = nullptr;
  // The booster buttons, initialised with the screen.
  std::vector<ZIDeroRor::UI::InGameToolControllerBase*> toolControllers;

  void Init() override;
  void Show(std::any data) override;
  void Hide() override;

  void SetLevelTest(int levelNumber);
  void SetPaddingBySafeArea();

  // The screen's buttons and its level-start events.
  engine::Task<void> OpenSettingsPopup();
  void ShowCommingSoonNotify();
  engine::Task<void> OnHardLevelStart();
  void OnDefaultLevelStart();
  void PlayHardLevelAnimation();
  void ClearHardLevelAnimation();
  bool IsPlayHardLevelAnimation() const { return isPlayHardLevelAnimation; }
  // Kept for the level buttons of a test build; a shipped build has none.
  void NextLevel() {}
  void PreviousLevel() {}

 protected:
  void OnDestroy() override;

 private:
  engine::Task<void> ApplyDifficulty();
  void SetLevelText();
  void OnBannerHeight(float height);

  UI::Header::GameHeaderSettings headerSettings;
  engine::Vector2 sizeSettingButton{};
  bool isPlayHardLevelAnimation = false;
  bool listening_ = false;
};

}  // namespace Velmora::App
