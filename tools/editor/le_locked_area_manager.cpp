/*
 * Holds the locked areas of the level being edited and tells the panel when the whole list is
 * replaced or dropped. Adding or removing a single area does not call the panel, because the panel
 * makes those calls itself and handles its own view. The records are shared by pointer, so an edit
 * made in a view is at once an edit of this list.
 */
#include "tools/editor/le_locked_area_manager.hpp"

#include <algorithm>

#include "tools/editor/le_locked_area_setting.hpp"
#include "tools/editor/le_locked_area_visual.hpp"
#include "tools/editor/le_ui_manager.hpp"

namespace Velmora::LevelEditor {

namespace {

// Null while the UI manager or its settings screen is absent; the callers then change the list and
// skip the views.
LE_LockedAreaSetting* Panel() {
  const LE_UIManager* ui = LE_UIManager::Instance();
  return ui != nullptr && ui->screenSetting != nullptr ? ui->screenSetting->LockedAreaSetting : nullptr;
}

}  // namespace

void LE_LockedAreaManager::SetLockedArea(const std::optional<LockedAreaList>& areas) {
  areas_ = areas.value_or(LockedAreaList{});
  if (LE_LockedAreaSetting* panel = Panel()) panel->UpdateView(areas_);
}

void LE_LockedAreaManager::ClearLockedAreas() {
  areas_.clear();
  if (LE_LockedAreaSetting* panel = Panel()) panel->DestroyLockedAreaSettingViews();
}

void LE_LockedAreaManager::AddLockedArea(std::shared_ptr<LockedAreaContent> area) {
  // Compares pointers, not contents: two new areas with equal values are both kept.
  if (!area || std::find(areas_.begin(), areas_.end(), area) != areas_.end()) return;
  areas_.push_back(std::move(area));
}

void LE_LockedAreaManager::RemoveLockedArea(const std::shared_ptr<LockedAreaContent>& area) {
  std::erase(areas_, area);
}

void LE_LockedAreaManager::RedrawAreasAt(CellPosition position) const {
  const auto holds = [position](const std::optional<std::vector<CellPosition>>& list) {
    return list && std::find(list->begin(), list->end(), position) != list->end();
  };
  // An area is redrawn once even when the position is in both its cells and its doors.
  for (const auto& area : areas_)
    if (area && (holds(area->Area) || holds(area->Doors))) LE_LockedAreaVisualHandler::UpdateVisuals(*area);
}

std::optional<LockedAreaList> LE_LockedAreaManager::GetLockedAreas() const {
  if (areas_.empty()) return std::nullopt;
  return areas_;
}

}  // namespace Velmora::LevelEditor
