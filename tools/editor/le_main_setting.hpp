#pragma once
// LE_MainSetting: the main panel: the level's name, number, size, time limit
// and difficulty, and the commands New (a grid of walls of the typed size),
// Save (to the level folder), Clear (no cells) and Play (the play-test). It
// shows the values of a level loaded from the list. The number inputs take
// digits only. LE_ButtonDifficulty: one button per difficulty.

#include <map>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphics.hpp"
#include "engine/ui/input_field.hpp"
#include "game/level/level_data.hpp"
#include "kit/core/multicast_event.hpp"
#include "tools/editor/le_base_ui_element.hpp"
#include "tools/editor/le_level_manager.hpp"

namespace Velmora::LevelEditor {

class LE_ButtonDifficulty : public engine::Component {
 public:
  MulticastEvent<LevelDifficulty> OnClickButtonCallback;
  engine::Text* titleText = nullptr;

  LevelDifficulty Difficulty() const { return difficulty_; }
  LE_ButtonDifficulty* Init(LevelDifficulty difficulty);
  void OnClick();

 private:
  LevelDifficulty difficulty_ = LevelDifficulty::Normal;
};

class LE_MainSetting : public LE_BaseUIElement {
 public:
  engine::InputField* levelNameInput = nullptr;
  engine::InputField* levelNumberInput = nullptr;
  engine::InputField* gridWidthInput = nullptr;
  engine::InputField* gridHeightInput = nullptr;
  engine::InputField* timeLimitInput = nullptr;
  engine::Image* saveIcon = nullptr;
  std::string saveSuccessSprite = "le_save_ok";
  std::string saveFailSprite = "le_save_fail";
  engine::GameObject* difficultyButtonsParent = nullptr;
  engine::RectTransform* difficultyHighlightRect = nullptr;
  // The marker's label: the difficulty it marks, so a text view shows the choice.
  engine::Text* difficultyHighlightText = nullptr;
  int maxWidth = 13;
  int maxHeight = 13;
  int defaultWidth = 7;
  int defaultHeight = 8;

  LevelDifficulty CurrentDifficulty() const { return levelDifficulty_; }

  engine::Task<void> Init() override;
  void Show() override { SetActiveCanvasGroup(canvasGroup, true); }
  void Hide() override { SetActiveCanvasGroup(canvasGroup, false); }
  void OnClickNew();
  void OnClickSave();
  void OnClickClear();
  void OnClickPlay();
  void OnClickDifficulty(LevelDifficulty difficulty);

 protected:
  void OnDestroy() override;

 private:
  engine::Task<void> Play();
  engine::Task<void> PlaySaveAnimation(bool success);
  void OnLevelLoaded(const std::shared_ptr<LevelData>& level);

  std::map<LevelDifficulty, engine::Handle<LE_ButtonDifficulty>> buttonDifficulty_;
  LevelDifficulty levelDifficulty_ = LevelDifficulty::Normal;
  MulticastEvent<const std::shared_ptr<LevelData>&>::HandlerId loadedListener_ = 0;
};

}  // namespace Velmora::LevelEditor
