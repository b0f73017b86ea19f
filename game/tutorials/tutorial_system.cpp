#include "game/tutorials/tutorial_system.hpp"

#include "engine/core/template.hpp"
#include "engine/core/world.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/tasks/completion_source.hpp"
#include "game/gameplay/game_manager.hpp"

namespace Velmora::Tutorials {

namespace {

using Gameplay::GameManager;

GameManager* Game() { return GameManager::HasInstance() ? GameManager::Instance() : nullptr; }

}  // namespace

bool TutorialTaskLibrary::TryGetValue(TutorialType type, std::string& taskRef) const {
  taskRef.clear();
  for (const TutorialTypeInfo& entry : LocalTypeTutorialTaskLib) {
    if (entry.LevelNumber == type) {
      taskRef = entry.TutorialGO;
      return true;
    }
  }
  return false;
}

engine::Task<void> TutorialSystem::OnInited() {
  if (GameManager* game = Game(); game != nullptr && !subscribed_) {
    game->OnLeaveGame.Add(Listener(this, &TutorialSystem::OnLeftGame_CancelCurrentTask));
    game->OnWinLevel.Add(Listener(this, &TutorialSystem::OnWin_CancelCurrentTask));
    subscribed_ = true;
  }
  co_await engine::Yield();
}

void TutorialSystem::OnDestroy() {
  if (GameManager* game = Game(); game != nullptr && subscribed_) {
    game->OnLeaveGame.Remove(Listener(this, &TutorialSystem::OnLeftGame_CancelCurrentTask));
    game->OnWinLevel.Remove(Listener(this, &TutorialSystem::OnWin_CancelCurrentTask));
  }
  subscribed_ = false;
  currentTask_ = nullptr;
}

engine::Task<void> TutorialSystem::StartTutorialForAsync(TutorialType type) {
  std::string taskRef;
  if (!library || !library->TryGetValue(type, taskRef)) co_return;
  if (BaseTutorialTask* running = currentTask_.get()) running->CancelTask();
  engine::GameObject* made = engine::Templates::Instantiate(taskRef, &gameObject());
  BaseTutorialTask* task = made != nullptr ? made->GetComponent<BaseTutorialTask>() : nullptr;
  if (task == nullptr) {
    if (made != nullptr) engine::Destroy(made);
    co_return;
  }
  currentTask_ = task;
  task->OnTaskCompleted.Add(Listener(this, &TutorialSystem::OnTaskEnded_DestroyTaskInstance));
  task->OnTaskCancelled.Add(Listener(this, &TutorialSystem::OnTaskEnded_DestroyTaskInstance));
  // Also a task that ends during its own start ends the wait.
  engine::CompletionSource<void> ended;
  const auto resolve = [ended]() mutable { ended.TrySetResult(); };
  task->OnTaskCompleted.Add(std::function<void()>(resolve));
  task->OnTaskCancelled.Add(std::function<void()>(resolve));
  task->StartTask();
  co_await ended.task();
}

void TutorialSystem::OnTaskEnded_DestroyTaskInstance() { DestroyCurrentTask(); }

void TutorialSystem::DestroyCurrentTask() {
  BaseTutorialTask* task = currentTask_.get();
  currentTask_ = nullptr;
  if (task == nullptr) return;
  task->OnTaskCompleted.Remove(Listener(this, &TutorialSystem::OnTaskEnded_DestroyTaskInstance));
  task->OnTaskCancelled.Remove(Listener(this, &TutorialSystem::OnTaskEnded_DestroyTaskInstance));
  engine::Destroy(&task->gameObject());
}

void TutorialSystem::OnLeftGame_CancelCurrentTask() {
  if (BaseTutorialTask* task = currentTask_.get()) task->CancelTask();
}

void TutorialSystem::OnWin_CancelCurrentTask() { OnLeftGame_CancelCurrentTask(); }

}  // namespace Velmora::Tutorials
