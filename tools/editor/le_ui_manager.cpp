/*
 * Starts the editor's UI step by step and keeps track of the one live LE_UIManager. Its Init
 * awaits the setting screen, whose own Init awaits its parts one after another, then the
 * save-confirm panel and the message panel; a null part is skipped. Awake claims the static
 * instance that the message calls go through, and OnDestroy gives it up.
 */
#include "tools/editor/le_ui_manager.hpp"

#include "engine/core/world.hpp"
#include "engine/io/data_folder.hpp"
#include "engine/tasks/awaitables.hpp"
#include "tools/editor/le_cell_setting.hpp"
#include "tools/editor/le_level_folder.hpp"
#include "tools/editor/le_level_helper.hpp"
#include "tools/editor/le_locked_area_setting.hpp"
#include "tools/editor/le_main_setting.hpp"
#include "tools/editor/le_tool_bar.hpp"

namespace Velmora::LevelEditor {

engine::Task<void> LE_OptionBar::Init() {
  if (tabSystem != nullptr) tabSystem->Init();
  co_await engine::Yield();
}

engine::Task<void> LE_ScreenSetting::Init() {
  // Each part is awaited before the next begins, so the order of these lines is the start-up
  // order.
  if (OptionBar != nullptr) co_await OptionBar->Init();
  if (MainSetting != nullptr) co_await MainSetting->Init();
  if (LevelFolder != nullptr) co_await LevelFolder->Init();
  if (ToolBar != nullptr) co_await ToolBar->Init();
  if (CellSetting != nullptr) co_await CellSetting->Init();
  if (LevelHelper != nullptr) co_await LevelHelper->Init();
  if (LockedAreaSetting != nullptr) co_await LockedAreaSetting->Init();
}

// Opens nothing: it only shows the folder's path in the message panel, if there is one.
void LE_ScreenSetting::OnClickOpenPersistentDataPath() {
  if (LE_UIManager* ui = LE_UIManager::Instance(); ui != nullptr && ui->GetMessagePanel() != nullptr)
    ui->GetMessagePanel()->Show("Level Saved in: " + engine::DataFolder::Path().string(), LE_MessageType::Default);
}

void LE_UIManager::Awake() {
  // A second manager destroys its whole game object, not just this component, and the first stays
  // registered.
  if (instance_ != nullptr && instance_ != this) {
    engine::Destroy(&gameObject());
    return;
  }
  instance_ = this;
}

void LE_UIManager::ShowMessage(const std::string& message, LE_MessageType type) {
  if (instance_ != nullptr && instance_->messagePanel != nullptr) instance_->messagePanel->Show(message, type);
}

void LE_UIManager::OnDestroy() {
  // The check matters when a duplicate is destroyed: it is not the registered instance, so the
  // first one must not be cleared.
  if (instance_ == this) instance_ = nullptr;
}

engine::Task<void> LE_UIManager::Init() {
  if (screenSetting != nullptr) co_await screenSetting->Init();
  if (saveConfirmPanel != nullptr) co_await saveConfirmPanel->Init();
  if (messagePanel != nullptr) co_await messagePanel->Init();
  co_await engine::Yield();
}

}  // namespace Velmora::LevelEditor
