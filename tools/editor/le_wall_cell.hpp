#pragma once
// LE_WallCell: a wall, maybe carrying lane blockers. It hears its record's
// changes and draws a widget per mechanic; the lane blockers' own buttons
// show while the wall is selected.

#include "tools/editor/le_cell.hpp"
#include "tools/editor/le_mechanic_widget_set.hpp"

namespace Velmora::LevelEditor {

class LE_WallCell : public LE_CellOf<WallContent> {
 public:
  std::shared_ptr<const LE_MechanicLibrary> mechanicLibrary;

  CellType GetCellType() const override { return CellType::Wall; }
  // The record's clone: a new wall sharing the mechanic list.
  std::shared_ptr<CellData> GetCellData() const override;
  void Select(bool value) override;
  std::string WidgetToken() const override;
  const LE_MechanicWidgetSet& Widgets() const { return widgets_; }

 protected:
  void OnContentUpdate(WallContent* content) override;

 private:
  LE_MechanicWidgetSet widgets_;
};

}  // namespace Velmora::LevelEditor
