#pragma once
// LE_WallCell: a wall, maybe carrying lane blockers. It hears its record's
// changes; the widgets of its mechanics are drawn by the mechanic editing,
// which hooks in at OnContentUpdate.

#include "tools/editor/le_cell.hpp"

namespace Velmora::LevelEditor {

class LE_WallCell : public LE_CellOf<WallContent> {
 public:
  CellType GetCellType() const override { return CellType::Wall; }
  // The record's clone: a new wall sharing the mechanic list.
  std::shared_ptr<CellData> GetCellData() const override;
};

}  // namespace Velmora::LevelEditor
