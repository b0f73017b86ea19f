/*
 * Finds a task template by tutorial type or by level, makes an instance under the system, runs it
 * and destroys it when it ends. The starts share one path: LoadTutorialTask cancels the old task
 * and sets currentTask_, then StartTutorialTask uses that pointer unchecked, so it may only follow
 * a successful load. A typed start waits on a completion source of its own, while the after-setup
 * hook waits on the shared optional one, which is resolved as the instance is torn down.
 */
#include "game/tutorials/tutorial_system.hpp"

#include "engine/core/template.hpp"
#include "engine/core/world.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/tasks/completion_source.hpp"
#include "game/gameplay/game_manager.hpp"
#include "kit/data/user_data_manager.hpp"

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

bool TutorialTaskLibrary::TryGetValue(int level, std::string& taskRef) const {
  taskRef.clear();
  if (!IsTutorialLevel(level)) return false;
  for (const TutorialRemoteComposite& composite : TutorialRemoteComposites) {
    if (composite.LevelNumber != level) continue;
    // An id the dictionary lacks is passed over, not treated as a failure: if level 5 lists ids 9
    // and 3 and only 3 is in the dictionary, level 5 gets the template of 3.
    if (const TutorialLevelComposite* entry = FindLevelTutorial(composite.ELevelTutorialId)) {
      taskRef = entry->TutorialGo;
      return true;
    }
  }
  return false;
}

bool TutorialTaskLibrary::IsTutorialLevel(int level) const {
  for (const TutorialRemoteComposite& composite : TutorialRemoteComposites)
    if (composite.LevelNumber == level && FindLevelTutorial(composite.ELevelTutorialId) != nullptr) return true;
  return false;
}

// The result points into TutorialDictionary, so it holds only until that vector changes.
const TutorialLevelComposite* TutorialTaskLibrary::FindLevelTutorial(ELevelTutorialId id) const {
  for (const TutorialLevelComposite& entry : TutorialDictionary)
    if (entry.ELevelTutorialId == id) return &entry;
  return nullptr;
}

engine::Task<void> TutorialSystem::OnInited() {
  // Without a game manager the flag stays false and a leave or win cancels nothing. The flag also
  // keeps a second call from adding the handlers twice.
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
  ResolveTutorialTaskUtcs(false);
}

engine::Task<void> TutorialSystem::StartTutorialForAsync(TutorialType type) {
  std::string taskRef;
  if (!library || !library->TryGetValue(type, taskRef) || !LoadTutorialTask(taskRef)) co_return;
  engine::CompletionSource<void> ended;
  // The lambda's copy of the source drives the same wait as the local one, so a task that ends
  // inside its own start has already resolved it before the await.
  StartTutorialTask([ended]() mutable { ended.TrySetResult(); });
  co_await ended.task();
}

engine::Task<void> TutorialSystem::ExecuteAfterSetup() {
  using ZIDeroRor::Data::UserDataManager;
  const int level = UserDataManager::HasInstance() ? UserDataManager::Instance()->CurrentLevel() : 0;
  std::string taskRef;
  // Loading must precede the new wait: it cancels a running task, whose teardown resolves
  // whichever wait is present, and would end the new one too early.
  if (!library || !library->TryGetValue(level, taskRef) || !LoadTutorialTask(taskRef)) co_return;
  // Made before the start, so a task that ends during its start ends the wait.
  _tutorialTaskUtcs.emplace();
  // Taken before the start, because a task that ends during it empties the optional.
  const engine::Task<bool> ended = _tutorialTaskUtcs->task();
  StartTutorialTask();
  co_await ended;
}

void TutorialSystem::OnNumericLevelStarted_CheckStartTutorial(int level) { CheckTutorialLibraryAndTryStartIfAny(level); }

bool TutorialSystem::CheckTutorialLibraryAndTryStartIfAny(int level) {
  std::string taskRef;
  if (!library || !library->TryGetValue(level, taskRef)) return false;
  // The result stays true even when the template makes no task; it speaks only for the library.
  if (LoadTutorialTask(taskRef)) StartTutorialTask();
  return true;
}

bool TutorialSystem::LoadTutorialTask(const std::string& taskRef) {
  // The running task's caller would otherwise wait for ever.
  if (BaseTutorialTask* running = currentTask_.get()) running->CancelTask();
  engine::GameObject* made = engine::Templates::Instantiate(taskRef, &gameObject());
  BaseTutorialTask* task = made != nullptr ? made->GetComponent<BaseTutorialTask>() : nullptr;
  if (task == nullptr) {
    // A template whose root has no BaseTutorialTask leaves no stray object behind. The earlier
    // task has been cancelled by then all the same.
    if (made != nullptr) engine::Destroy(made);
    return false;
  }
  currentTask_ = task;
  return true;
}

void TutorialSystem::StartTutorialTask(const std::function<void()>& onEnd) {
  BaseTutorialTask* task = currentTask_.get();
  task->OnTaskCompleted.Add(Listener(this, &TutorialSystem::OnTaskEnded_DestroyTaskInstance));
  task->OnTaskCancelled.Add(Listener(this, &TutorialSystem::OnTaskEnded_DestroyTaskInstance));
  if (onEnd) {
    task->OnTaskCompleted.Add(onEnd);
    task->OnTaskCancelled.Add(onEnd);
  }
  task->StartTask();
}

void TutorialSystem::OnTaskEnded_DestroyTaskInstance() { DestroyCurrentTask(); }

void TutorialSystem::DestroyCurrentTask() {
  BaseTutorialTask* task = currentTask_.get();
  // Cleared before the wait is resolved, so a resumed caller sees no current task, and a repeated
  // call stops at the null check.
  currentTask_ = nullptr;
  if (task == nullptr) return;
  ResolveTutorialTaskUtcs(true);
  task->OnTaskCompleted.Remove(Listener(this, &TutorialSystem::OnTaskEnded_DestroyTaskInstance));
  task->OnTaskCancelled.Remove(Listener(this, &TutorialSystem::OnTaskEnded_DestroyTaskInstance));
  engine::Destroy(&task->gameObject());
}

void TutorialSystem::OnLeftGame_CancelCurrentTask() {
  if (BaseTutorialTask* task = currentTask_.get()) task->CancelTask();
}

void TutorialSystem::OnWin_CancelCurrentTask() {
  OnLeftGame_CancelCurrentTask();
  // Cancelling a running task has already resolved the wait with true; this false reaches only a
  // wait that is still open.
  ResolveTutorialTaskUtcs(false);
}

void TutorialSystem::ResolveTutorialTaskUtcs(bool ended) {
  if (!_tutorialTaskUtcs) return;
  // The slot is emptied before the result is set, so a caller that resumes at once can open a new
  // wait without losing it to the reset.
  engine::CompletionSource<bool> source = *_tutorialTaskUtcs;
  _tutorialTaskUtcs.reset();
  source.TrySetResult(ended);
}

}  // namespace Velmora::Tutorials
