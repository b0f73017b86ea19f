/*
 * Runs the managers' Init steps one after another in a single coroutine, which ends with started_
 * set after the last step or failed_ set when a step throws.
 */
#include "tools/editor/le_boot.hpp"

#include "engine/core/log.hpp"
#include "engine/tasks/awaitables.hpp"
#include "tools/editor/le_grid_manager.hpp"
#include "tools/editor/le_input_manager.hpp"
#include "tools/editor/le_level_manager.hpp"
#include "tools/editor/le_ui_manager.hpp"

namespace Velmora::LevelEditor {

void LE_Boot::Start() { Run().Forget(); }

engine::Task<void> LE_Boot::Run() {
  try {
    co_await gridManager->Init();
    co_await inputManager->Init();
    co_await uiManager->Init();
    co_await levelManager->Init();
    co_await engine::Yield();
    started_ = true;
  } catch (const std::exception& error) {
    // If inputManager->Init throws, the UI and level steps never run and started_ stays false.
    failed_ = true;
    engine::Log::Error(std::string("The level editor did not start: ") + error.what());
  }
}

}  // namespace Velmora::LevelEditor
