/*
 * Looks up the task stored for a tutorial type and hands its run to the caller.
 */
#include "game/app/tutorial_system.hpp"

namespace Velmora::Tutorial {

engine::Task<void> TutorialSystem::StartTutorialForAsync(TutorialType type) {
  const auto task = tutorialTasks.find(type);
  // A stored but empty std::function counts as no task, because calling one throws.
  if (task == tutorialTasks.end() || !task->second) return engine::CompletedTask();
  return task->second();
}

}  // namespace Velmora::Tutorial
