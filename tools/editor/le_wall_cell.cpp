/*
 * Hands the wall record's mechanic list to the widget set, which draws the widgets, shows their
 * buttons on selection and supplies the token; without a record the list passed is null.
 */
#include "tools/editor/le_wall_cell.hpp"

namespace Velmora::LevelEditor {

std::shared_ptr<CellData> LE_WallCell::GetCellData() const {
  // A cell without a record gives null, not an empty wall.
  return cellContent ? std::make_shared<CellData>(X, Y, cellContent->Clone()) : nullptr;
}

void LE_WallCell::Select(bool value) {
  LE_CellOf::Select(value);
  widgets_.ShowButtons(value);
}

void LE_WallCell::OnContentUpdate(WallContent* content) {
  widgets_.Update(mechanicLibrary.get(), &gameObject(), content != nullptr ? content->Mechanics.get() : nullptr);
}

std::string LE_WallCell::WidgetToken() const {
  return widgets_.Token(cellContent ? cellContent->Mechanics.get() : nullptr);
}

}  // namespace Velmora::LevelEditor
