#pragma once
// LE_CellSetting: the cell inspector. It follows the grid's selection and
// names the selected cell ("Cell (3,5) Parking"), turns the arrow keys into
// type changes (Up a road cell, Down a wall, Left and Right the previous and
// next type of its list, which is the library's order). For a road or
// curtain cell holding a car it offers the car colours (a colour button sets
// the car's colour in place) and the car's mechanic buttons; for a wall the
// lane-blocker buttons. A cell without a car offers no car mechanic.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphics.hpp"
#include "kit/core/multicast_event.hpp"
#include "tools/editor/le_car.hpp"
#include "tools/editor/le_cell_library.hpp"
#include "tools/editor/le_input_manager.hpp"
#include "tools/editor/le_mechanic_setting_view.hpp"

namespace Velmora::LevelEditor {

class LE_CellSetting : public engine::Component {
 public:
  static inline MulticastEvent<const LE_BaseCellConfig&> OnCellTypeChangedCallback;

  LE_CellLibrary cellLibrary;
  engine::CanvasGroup* canvasGroup = nullptr;
  engine::Text* cellInfoText = nullptr;
  engine::GameObject* carColors = nullptr;  // one button per colour of carConfig
  const LE_CarConfig* carConfig = &LE_CarConfig::Default();
  LE_CarMechanicSettingView* carMechanicSettingView = nullptr;
  LE_WallMechanicSettingView* wallMechanicSettingView = nullptr;

  engine::Task<void> Init();
  // Escape: the inspector hides.
  void OnClickEscape();
  // A colour button: the inspected cell's car takes the colour.
  void OnClickCarColor(ContentColor color);

 protected:
  void OnDestroy() override;

 private:
  void OnCellSelected(LE_Cell* cell);
  void OnClickArrow(ArrowDirection direction);
  void ChangeType(CellType type);
  void Show(bool shown);
  void RefreshCar();
  void RefreshWall();

  std::vector<CellType> cellTypeList_;
  engine::Handle<LE_Cell> currentCell_;
  MulticastEvent<LE_Cell*>::HandlerId selectedListener_ = 0;
  MulticastEvent<ArrowDirection>::HandlerId arrowListener_ = 0;
};

}  // namespace Velmora::LevelEditor
