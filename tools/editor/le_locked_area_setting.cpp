/*
 * Keeps one view for each area and links each view's delete button back to the grid's list. Loaded
 * areas come in through UpdateView, which drops the old views first, while the add button
 * registers a new area and then makes its view by the same AddNewArea. Views are held by handles
 * that turn null when the view is gone, so each is checked before use.
 */
#include "tools/editor/le_locked_area_setting.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/tasks/awaitables.hpp"
#include "tools/editor/le_grid_manager.hpp"

namespace Velmora::LevelEditor {

engine::Task<void> LE_LockedAreaSetting::Init() {
  lockedAreaSettingViews_.clear();
  made_ = 0;
  co_await engine::Yield();
}

void LE_LockedAreaSetting::OnClickAddButton() {
  auto area = std::make_shared<LockedAreaContent>();
  // The grid and the view get the same pointer, so what the view edits is what the level holds.
  if (LE_GridManager* grid = LE_GridManager::Instance()) grid->GetLockedAreaManager().AddLockedArea(area);
  AddNewArea(area);
}

void LE_LockedAreaSetting::AddNewArea(const std::shared_ptr<LockedAreaContent>& area) {
  if (!lockedAreaSettingViewPf) return;
  // The number only goes up until the views are all destroyed: after views 1, 2 and 3, deleting 2
  // makes the next one 4 and not a second 3.
  LE_LockedAreaSettingView* view = lockedAreaSettingViewPf(lockedAreaSettingViewParent, ++made_);
  if (view == nullptr) return;
  view->Init(config, area);
  // The callback holds a handle and not a bare pointer, so a delete after the panel is gone does
  // nothing.
  const engine::Handle<LE_LockedAreaSetting> self(this);
  view->OnClickDeleteCallback = [self](LE_LockedAreaSettingView* deleted) {
    if (LE_LockedAreaSetting* alive = self.get()) alive->OnClickDeleteLockedArea(deleted);
  };
  lockedAreaSettingViews_.emplace_back(view);
}

void LE_LockedAreaSetting::UpdateView(const std::optional<LockedAreaList>& areas) {
  DestroyLockedAreaSettingViews();
  if (!areas) return;
  for (const auto& area : *areas) AddNewArea(area);
}

void LE_LockedAreaSetting::DestroyLockedAreaSettingViews() {
  for (const auto& held : lockedAreaSettingViews_)
    if (LE_LockedAreaSettingView* view = held.get()) {
      // Cut first, so that a view on its way out can no longer call back into the panel while its
      // handle is being dropped.
      view->OnClickDeleteCallback = nullptr;
      engine::Destroy(&view->gameObject());
    }
  lockedAreaSettingViews_.clear();
  made_ = 0;
}

void LE_LockedAreaSetting::OnClickDeleteLockedArea(LE_LockedAreaSettingView* view) {
  if (view == nullptr) return;
  view->OnClickDeleteCallback = nullptr;
  if (LE_GridManager* grid = LE_GridManager::Instance()) grid->GetLockedAreaManager().RemoveLockedArea(view->Area());
  // Also sweeps out handles whose views have already gone.
  std::erase_if(lockedAreaSettingViews_, [view](const auto& held) { return held.get() == view || !held; });
  engine::Destroy(&view->gameObject());
}

std::vector<LE_LockedAreaSettingView*> LE_LockedAreaSetting::Views() const {
  std::vector<LE_LockedAreaSettingView*> views;
  for (const auto& held : lockedAreaSettingViews_)
    if (LE_LockedAreaSettingView* view = held.get()) views.push_back(view);
  return views;
}

}  // namespace Velmora::LevelEditor
