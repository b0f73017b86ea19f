#pragma once
// LE_LevelHelper: the analyser tab. For the level on the grid it lists the
// level analyser's counts, one row per car colour (cars, and how many are
// left over from threes) and one per key colour (keys and curtain groups),
// then the analyser's report line by line ("Level Analyser Result:", its
// messages, "Level is valid" or "Level is not valid"), and shows a faulty
// locked area's message in the message panel. It changes nothing; rows are
// made once per colour and hidden when the colour leaves the level.

#include <map>
#include <memory>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/graphics.hpp"
#include "game/level/level_analyser.hpp"
#include "tools/editor/le_base_ui_element.hpp"
#include "tools/editor/le_car.hpp"
#include "tools/editor/le_mechanic_config.hpp"

namespace Velmora::LevelEditor {

class LE_LevelHelperCarInfo : public engine::Component {
 public:
  std::shared_ptr<const LE_CarConfig> carConfig;
  engine::Image* carImg = nullptr;
  engine::Text* totalCar = nullptr;
  engine::Text* excessCar = nullptr;
  engine::Color errorColor{1, 0, 0, 1};
  engine::Color correctColor{0, 1, 0, 1};

  ContentColor Color() const { return color_; }
  void UpdateData(const LevelAnalyserCarInfo& info);

 private:
  ContentColor color_ = ContentColor::None;
};

class LE_LevelHelperKeyInfo : public engine::Component {
 public:
  std::shared_ptr<const LE_KeyConfig> keyConfig;
  engine::Image* keyImg = nullptr;
  engine::Text* keyText = nullptr;
  engine::Text* groupText = nullptr;
  engine::Color errorColor{1, 0, 0, 1};
  engine::Color correctColor{0, 1, 0, 1};

  ContentColor Color() const { return color_; }
  void UpdateData(const LevelAnalyserKeyInfo& info);

 private:
  ContentColor color_ = ContentColor::None;
};

class LE_LevelHelper : public LE_BaseUIElement {
 public:
  std::shared_ptr<const LE_CarConfig> carConfig;  // the car rows' pictures
  std::shared_ptr<const LE_KeyConfig> keyConfig;  // the key rows' pictures
  engine::GameObject* carInfoHolder = nullptr;
  engine::GameObject* keyInfoHolder = nullptr;
  engine::GameObject* reportHolder = nullptr;

  engine::Task<void> Init() override;
  void Show() override;
  void Hide() override { SetActiveCanvasGroup(canvasGroup, false); }
  // Refreshes the tab from the grid.
  void UpdateInfo();

 private:
  LE_LevelHelperCarInfo* CarRow(ContentColor color);
  LE_LevelHelperKeyInfo* KeyRow(ContentColor color);
  void WriteReport(const std::string& report);

  std::map<ContentColor, LE_LevelHelperCarInfo*> carInfos_;
  std::map<ContentColor, LE_LevelHelperKeyInfo*> keyInfos_;
};

}  // namespace Velmora::LevelEditor
