#pragma once
// LE_CellSetting: the cell inspector. It follows the grid's selection and
// names the selected cell ("Cell (3,5) Parking", with a punch; "None"
// before any), turns the arrow keys into
// type changes (Up a road cell, Down a wall, Left and Right the previous and
// next type of its list, which is the library's order), and shows the
// setting view of the cell's type: the car panel for a road cell holding a
// car, the wall, curtain or tunnel view. Every edit is made in place on the
// cell's records. A cell without a car offers no car mechanic.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphics.hpp"
#include "kit/core/multicast_event.hpp"
#include "tools/editor/le_car_setting_view.hpp"
#include "tools/editor/le_cell_library.hpp"
#include "tools/editor/le_cell_setting_views.hpp"
#include "tools/editor/le_input_manager.hpp"

namespace Velmora::LevelEditor {

class LE_CellSetting : public engine::Component {
 public:
  static inline MulticastEvent<const LE_BaseCellConfig&> OnCellTypeChangedCallback;

  LE_CellLibrary cellLibrary;
  engine::CanvasGroup* canvasGroup = nullptr;
  engine::Text* cellInfoText = nullptr;
  LE_CarSettingView* carSettingView = nullptr;
  std::vector<LE_BaseCellSettingView*> cellSettingViews;

  engine::Task<void> Init();
  // Escape: the inspector hides.
  void OnClickEscape();
  // The two type buttons (and Right, Left): the next or previous type of the
  // list, round, for the selected cell.
  void OnClickNextTypeButton();
  void OnClickPreviousTypeButton();
  CellType CurrentCellType() const { return currentCellType_; }

 protected:
  void OnDestroy() override;

 private:
  void OnCellSelected(LE_Cell* cell);
  void FocusSetting(LE_Cell* cell);
  void UpdateCellInfoText(LE_Cell* cell, bool animate);
  void HideViews();
  void OnClickArrow(ArrowDirection direction);
  void StepType(int step);
  void SetCurrentType(CellType type, bool announce = true);
  void OnCellTypeChanged(CellType type);
  void Show(bool shown);

  std::vector<CellType> cellTypeList_;
  CellType currentCellType_ = CellType::Wall;
  int currentCellTypeIndex_ = 0;
  engine::Handle<LE_Cell> currentCell_;
  MulticastEvent<LE_Cell*>::HandlerId selectedListener_ = 0;
  MulticastEvent<const std::shared_ptr<LevelData>&>::HandlerId loadedListener_ = 0;
  MulticastEvent<ArrowDirection>::HandlerId arrowListener_ = 0;
};

}  // namespace Velmora::LevelEditor
