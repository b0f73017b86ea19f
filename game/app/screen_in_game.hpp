#pragma once
// ScreenInGame: the screen over the board while a level runs: the level
// number, the board's look and title by the level's difficulty ("HARD",
// "SUPER HARD"), and the three booster buttons.

#include <vector>

#include "engine/tasks/task.hpp"
#include "engine/ui/graphics.hpp"
#include "game/boosters/in_game_tool_controller_base.hpp"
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
  // The booster buttons, initialised with the screen.
  std::vector<ZIDeroRor::UI::InGameToolControllerBase*> toolControllers;

  void Init() override;
  void Show(std::any data) override;

  void SetLevelTest(int levelNumber);

 private:
  engine::Task<void> ApplyDifficulty();
  void SetLevelText();

};

}  // namespace Velmora::App
