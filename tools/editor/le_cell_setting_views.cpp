/*
 * Opens the wall, curtain and tunnel settings by handing a cell's records to the panels each view
 * holds. Init prepares the panels once and leaves the view hidden. The curtain and tunnel views
 * also keep a callback while shown, one on the inspected cell and one on the queue editor, and
 * Hide takes it off again. This lets the car panel follow a newly assigned or newly selected car
 * without a new selection in the grid.
 */
#include "tools/editor/le_cell_setting_views.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace Velmora::LevelEditor {

void LE_WallCellSettingView::Init() {
  // A second call returns here, so a view already in use is neither set up again nor hidden.
  if (isInited) return;
  if (wallMechanicSettingView != nullptr) wallMechanicSettingView->Init();
  Hide();
  isInited = true;
}

void LE_WallCellSettingView::OnInspectingCell(LE_WallCell* cell) {
  currentCell = cell;
  if (wallMechanicSettingView != nullptr) wallMechanicSettingView->OnInspectingMechanicContent(cell->CellContent());
  Show();
}

void LE_CurtainCellSettingView::Init() {
  if (isInited) return;
  if (curtainColorModule != nullptr) curtainColorModule->Init();
  if (carSettingView != nullptr) carSettingView->Init();
  Hide();
  isInited = true;
}

void LE_CurtainCellSettingView::Hide() {
  LE_BaseCellSettingView::Hide();
  if (curtainColorModule != nullptr) curtainColorModule->Hide();
  if (carSettingView != nullptr) carSettingView->Hide();
  // Must come before currentCell is cleared, since it finds the cell to release through it.
  StopFollowing();
  currentCell = nullptr;
}

void LE_CurtainCellSettingView::Show() {
  LE_BaseCellSettingView::Show();
  if (curtainColorModule != nullptr) curtainColorModule->Show();
}

void LE_CurtainCellSettingView::OnInspectingCell(LE_CurtainCell* cell) {
  if (cell == nullptr) return;
  // Takes the callback off the previous cell while currentCell still points to it.
  StopFollowing();
  currentCell = cell;
  // The callback lives on the cell and may be called after this view is gone, so it holds a handle
  // to check and not a bare this.
  const engine::Handle<LE_CurtainCellSettingView> self(this);
  cell->OnAssignCarCallback = [self] {
    LE_CurtainCellSettingView* alive = self.get();
    if (alive == nullptr) return;
    if (!alive->currentCell) {
      engine::Log::Error("Current cell is null when trying to assign car.");
      return;
    }
    // Runs the whole inspection again, so the car panel is given the car the curtain holds now.
    alive->InspectCurrent();
  };
  InspectCurrent();
}

void LE_CurtainCellSettingView::InspectCurrent() {
  LE_CurtainCell* cell = currentCell.get();
  if (cell == nullptr || !cell->CellContent()) return;
  const std::shared_ptr<CurtainContent>& curtain = cell->CellContent();
  // The colour options come from Config; without it the colour part is skipped, but the car panel
  // and the view still open.
  if (curtainColorModule != nullptr && Config != nullptr) {
    curtainColorModule->InspectTarget(curtain);
    curtainColorModule->UpdateOptions(&Config->CurtainConfigs, curtain->CurtainColor);
  }
  if (carSettingView != nullptr) carSettingView->OnInspectingCell(curtain->CarContent);
  Show();
}

void LE_CurtainCellSettingView::StopFollowing() {
  if (LE_CurtainCell* cell = currentCell.get()) cell->OnAssignCarCallback = nullptr;
}

void LE_TunnelCellSettingView::Init() {
  if (isInited) return;
  if (tunnelModule != nullptr) tunnelModule->Init();
  if (carSettingView != nullptr) carSettingView->Init();
  Hide();
  isInited = true;
}

void LE_TunnelCellSettingView::Hide() {
  LE_BaseCellSettingView::Hide();
  if (tunnelModule != nullptr) tunnelModule->gameObject().SetActive(false);
  StopListening();
  if (carSettingView != nullptr) carSettingView->Hide();
}

void LE_TunnelCellSettingView::Show() {
  LE_BaseCellSettingView::Show();
  if (tunnelModule == nullptr) return;
  tunnelModule->gameObject().SetActive(true);
  // Showing twice in a row would otherwise leave two handlers and open the car panel twice per
  // announcement.
  StopListening();
  listened_ = tunnelModule;
  focusListener_ = tunnelModule->OnFocusCarContent.Add(
      std::function<void(const std::shared_ptr<CarContent>&)>([this](const std::shared_ptr<CarContent>& car) {
        if (carSettingView != nullptr) carSettingView->OnInspectingCell(car);
      }));
}

void LE_TunnelCellSettingView::OnInspectingCell(LE_TunnelCell* cell) {
  if (cell == nullptr) return;
  currentCell = cell;
  // Show comes first because inspecting announces the first queued car at once, and the listener
  // that opens the car panel is added in Show.
  Show();
  if (tunnelModule != nullptr) tunnelModule->OnInspectingCell(cell);
}

void LE_TunnelCellSettingView::StopListening() {
  // The handle covers a module destroyed in the meantime, and id 0 stands for no listener, so
  // repeated calls do nothing.
  if (LE_CellSettingTunnelModule* module = listened_.get(); module != nullptr && focusListener_ != 0)
    module->OnFocusCarContent.Remove(focusListener_);
  listened_ = nullptr;
  focusListener_ = 0;
}

}  // namespace Velmora::LevelEditor
