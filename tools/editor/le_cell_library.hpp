#pragma once
// LE_CellLibrary: the cell templates by CellType, as the editor authors them.
// Each config pairs a type with the template of that type's cell class.

#include <vector>

#include "engine/core/template.hpp"
#include "game/level/level_enums.hpp"
#include "tools/editor/le_cell.hpp"

namespace Velmora::LevelEditor {

struct LE_BaseCellConfig {
  CellType Type = CellType::Wall;
  engine::Template<LE_Cell> cellTemplate;
};

struct LE_CellLibrary {
  std::vector<LE_BaseCellConfig> Cells;

  // The first config of `type`.
  bool TryGetCellConfig(CellType type, LE_BaseCellConfig& config) const;
  // Road, wall, curtain and tunnel, in that order.
  static LE_CellLibrary Default();
};

}  // namespace Velmora::LevelEditor
