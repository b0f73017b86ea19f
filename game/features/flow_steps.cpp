/*
 * Holds back UI input for a moment after a show and starts feature tutorials, doing nothing while
 * the manager it needs is not ready.
 */
#include "game/features/flow_steps.hpp"

#include "engine/tasks/awaitables.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::Features {

engine::Task<void> BlockInputAfterShow() {
  using ZIDeroRor::UI::BaseUIManager;
  BaseUIManager* ui = ReadyManager<BaseUIManager>();
  if (ui == nullptr) co_return;
  ui->Block(true);
  co_await engine::Delay(300);
  // The manager may have gone while the input was blocked.
  if (BaseUIManager* still = ReadyManager<BaseUIManager>()) still->Block(false);
}

engine::Task<void> RunFeatureTutorial(Tutorials::TutorialType type) {
  Tutorials::TutorialSystem* tutorials = ReadyManager<Tutorials::TutorialSystem>();
  if (tutorials == nullptr) return engine::CompletedTask();
  // Not a coroutine: the call reaches the tutorial system at once and its own task is handed back.
  return tutorials->StartTutorialForAsync(type);
}

}  // namespace Velmora::Features
