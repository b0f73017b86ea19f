#pragma once
// The level list: the panel of the setting screen with one row per level of
// the editor's folder (its name and number, in ascending number; a damaged
// file's row reads "damaged" and loads nothing). A row's tap announces its
// entry through OnSelectLevelFolderInfoCallback; the grid loads it. The
// selection survives refreshes, found again by name and number.
// LE_LevelFolderScrollerController feeds the rows (LE_LevelButtonCellView).

#include <optional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphics.hpp"
#include "kit/core/multicast_event.hpp"
#include "tools/editor/le_base_ui_element.hpp"
#include "tools/editor/le_level_folder_info.hpp"

namespace Velmora::LevelEditor {

class LE_LevelButtonCellView : public engine::Component {
 public:
  engine::Text* nameText = nullptr;
  engine::Text* levelText = nullptr;
  engine::Image* outlineImage = nullptr;
  engine::Image* innerImage = nullptr;

  MulticastEvent<std::size_t> OnClickRow;

  // Shows entry `index` of the list.
  void SetData(const LevelFolderInfo& info, std::size_t index);
  void OnClickButton() { OnClickRow.Invoke(index_); }

 private:
  std::size_t index_ = 0;
};

class LE_LevelFolderScrollerController : public engine::Component {
 public:
  MulticastEvent<const LevelFolderInfo&> OnSelectLevelFolderInfo;
  engine::GameObject* content = nullptr;  // where the rows are made

  engine::Task<void> Init();
  engine::Task<void> ReloadData();
  const std::vector<LevelFolderInfo>& Data() const { return data_; }

 private:
  void OnRowPicked(std::size_t index);
  void Mark();
  void Reload();

  std::vector<LevelFolderInfo> data_;
  std::optional<LevelFolderInfo> selectedLevelFolderInfo_;
  // The entry picked and the listing it came from: a refresh makes new entries.
  std::optional<std::size_t> selectedIndex_;
  int listing_ = 0;
  int selectedListing_ = -1;
  std::vector<engine::Handle<LE_LevelButtonCellView>> rows_;
};

class LE_LevelFolder : public LE_BaseUIElement {
 public:
  static inline MulticastEvent<const LevelFolderInfo&> OnSelectLevelFolderInfoCallback;
  LE_LevelFolderScrollerController* scrollerController = nullptr;

  engine::Task<void> Init() override;
  void Show() override;
  void Hide() override { SetActiveCanvasGroup(canvasGroup, false); }
  // The panel's showing: the list is read again; runs on its own.
  void OnShow();
};

}  // namespace Velmora::LevelEditor
