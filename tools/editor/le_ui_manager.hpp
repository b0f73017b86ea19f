#pragma once
// LE_UIManager: the editor's UI: the setting screen beside the grid, the
// message panel and the save-confirm panel, initialised in that order at
// start-up and reached by every editor part through Instance. It has no
// layers or stack: every element is in the scene and shows or hides itself.
// LE_ScreenSetting holds the option bar (the tabs), the main panel, the level
// list, the tool bar, the cell inspector, the analyser tab and the locked areas.

#include "engine/core/component.hpp"
#include "engine/tasks/task.hpp"
#include "kit/ui/tab_system.hpp"
#include "tools/editor/le_message_panel.hpp"
#include "tools/editor/le_save_confirm_panel.hpp"

namespace Velmora::LevelEditor {

class LE_CellSetting;
class LE_LevelFolder;
class LE_LevelHelper;
class LE_LockedAreaSetting;
class LE_MainSetting;
class LE_ToolBar;

class LE_OptionBar : public engine::Component {
 public:
  ZIDeroRor::UI::TabSystem* tabSystem = nullptr;
  engine::Task<void> Init();
};

class LE_ScreenSetting : public engine::Component {
 public:
  LE_OptionBar* OptionBar = nullptr;
  LE_LevelFolder* LevelFolder = nullptr;
  LE_MainSetting* MainSetting = nullptr;
  LE_ToolBar* ToolBar = nullptr;
  LE_CellSetting* CellSetting = nullptr;
  LE_LevelHelper* LevelHelper = nullptr;
  LE_LockedAreaSetting* LockedAreaSetting = nullptr;

  engine::Task<void> Init();
  LE_LevelHelper* GetLevelHelper() const { return LevelHelper; }
  // The data-folder button: tells where the levels are saved.
  void OnClickOpenPersistentDataPath();
};

class LE_UIManager : public engine::Component {
 public:
  static LE_UIManager* Instance() { return instance_; }

  LE_ScreenSetting* screenSetting = nullptr;
  LE_SaveConfirmPanel* saveConfirmPanel = nullptr;
  LE_MessagePanel* messagePanel = nullptr;

  engine::Task<void> Init();
  LE_MessagePanel* GetMessagePanel() const { return messagePanel; }
  // The message panel shows `message`, when the editor has one.
  static void ShowMessage(const std::string& message, LE_MessageType type);
  LE_SaveConfirmPanel* GetSaveConfirmPanel() const { return saveConfirmPanel; }
  LE_CellSetting* GetScreenCellSetting() const { return screenSetting != nullptr ? screenSetting->CellSetting : nullptr; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline LE_UIManager* instance_ = nullptr;
};

}  // namespace Velmora::LevelEditor
