#pragma once
// LE_LockedAreaSetting: the panel of the locked areas: one area view per
// area of the level being edited, in the order of the grid's list. Add
// makes a new area (break count 3, doors opening Down, no cells yet) in the
// grid's list; a view's delete takes its area out of the level. A loaded
// level's areas rebuild the views; a cleared grid leaves none.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/level/level_data.hpp"
#include "tools/editor/le_base_ui_element.hpp"
#include "tools/editor/le_locked_area_setting_view.hpp"

namespace Velmora::LevelEditor {

class LE_LockedAreaSetting : public LE_BaseUIElement {
 public:
  LE_LockedAreaSettingConfig config;
  // Made with the view's number, counted from 1 since the last rebuild, so
  // that every view's controls have names of their own.
  std::function<LE_LockedAreaSettingView*(engine::GameObject* parent, int number)> lockedAreaSettingViewPf;
  engine::GameObject* lockedAreaSettingViewParent = nullptr;

  engine::Task<void> Init() override;
  void Show() override { SetActiveCanvasGroup(canvasGroup, true); }
  void Hide() override { SetActiveCanvasGroup(canvasGroup, false); }

  void OnClickAddButton();
  void AddNewArea(const std::shared_ptr<LockedAreaContent>& area);
  void UpdateView(const std::optional<LockedAreaList>& areas);
  void DestroyLockedAreaSettingViews();
  void Clear() { DestroyLockedAreaSettingViews(); }
  void OnClickDeleteLockedArea(LE_LockedAreaSettingView* view);
  std::vector<LE_LockedAreaSettingView*> Views() const;

 private:
  std::vector<engine::Handle<LE_LockedAreaSettingView>> lockedAreaSettingViews_;
  int made_ = 0;
};

}  // namespace Velmora::LevelEditor
