#include "tools/editor/le_wall_cell.hpp"

namespace Velmora::LevelEditor {

std::shared_ptr<CellData> LE_WallCell::GetCellData() const {
  return cellContent ? std::make_shared<CellData>(X, Y, cellContent->Clone()) : nullptr;
}

}  // namespace Velmora::LevelEditor
