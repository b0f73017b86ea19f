/*
 * Holds what the cell types share: position, coordinate label, highlight, selection frame and the
 * tool bar's visibility toggle. InitDefault sets these up and subscribes to the toggle, Select
 * drives the frame and its pulse, and OnDestroy undoes the subscription and the pulse. Most parts
 * are optional and are skipped when null.
 */
#include "tools/editor/le_cell.hpp"

#include "tools/editor/le_locked_area_visual.hpp"
#include "tools/editor/le_pulse.hpp"
#include "tools/editor/le_tool_bar.hpp"

namespace Velmora::LevelEditor {

void LE_Cell::InitDefault(int x, int y, bool /*focus*/) {
  if (idText != nullptr) {
    // x 3 and y 5 give "(3,5)"; the label stays hidden until the tool bar's toggle shows it.
    idText->text = "(" + std::to_string(x) + "," + std::to_string(y) + ")";
    idText->gameObject().SetActive(false);
  }
  X = x;
  Y = y;
  Pos = CellPosition(x, y);
  if (highlightImage != nullptr) highlightImage->gameObject().SetActive(false);
  if (LockedAreaVisual != nullptr) LockedAreaVisual->SetActiveAll(false);
  // The guard keeps a second InitDefault from subscribing again, which would leave the first
  // handler without an id to remove it by.
  if (toggleListener_ == 0)
    toggleListener_ = LE_ToolBar::ToggleVisibleCallback.Add(
        std::function<void(bool)>([this](bool isVisible) { OnToggleVisible(isVisible); }));
}

// The subclass's whole default build runs first, unselected.
void LE_Cell::Init(const CellData& cellData) { InitDefault(cellData.Pos.X, cellData.Pos.Y, false); }

void LE_Cell::SetActiveHighlightImage(bool active) {
  if (highlightImage != nullptr) highlightImage->gameObject().SetActive(active);
}

void LE_Cell::SetHighlightColor(engine::Color color) {
  if (highlightImage != nullptr) highlightImage->color = color;
}

void LE_Cell::OnToggleVisible(bool isVisible) {
  if (idText != nullptr) idText->gameObject().SetActive(isVisible);
}

void LE_Cell::Select(bool value) {
  isSelected_ = value;
  if (selectedGo == nullptr) return;
  selectedGo->SetActive(value);
  if (value) Pulse(selectedGo->transform(), 1.05f, 0.15f, 0.1f);
  else StopPulse(selectedGo->transform());
}

void LE_Cell::OnDestroy() {
  if (selectedGo != nullptr) StopPulse(selectedGo->transform());
  // The handler captures this, so a toggle after destruction would otherwise reach a dead cell.
  LE_ToolBar::ToggleVisibleCallback.Remove(toggleListener_);
}

}  // namespace Velmora::LevelEditor
