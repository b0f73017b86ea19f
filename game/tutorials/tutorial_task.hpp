#pragma once
// A feature tutorial as a task of steps. BaseTutorialTask, the component at
// the root of a task template, runs its steps in list order and raises
// OnTaskCompleted after the last one, or OnTaskCancelled when cancelled. A
// step is an authored asset shared by every run of its task: each run resets
// it first; it raises OnStepCompleted at most once per run. Cancelling the
// task cancels its running step, which undoes what the step did (its
// highlight, its button hooks, a popup's lock); a step whose start runs on
// over later frames asks IsCurrentRun before each thing it touches, so
// nothing is touched after a cancel. The task's view (a dimmer and a hand)
// is handed to every step.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "kit/core/multicast_event.hpp"

namespace Velmora::Tutorials {

// A task's view; a step asks it for the hand pointer and the dimmer.
class ITutorialView {
 public:
  virtual ~ITutorialView() = default;
};

class ITutorialTask {
 public:
  virtual ~ITutorialTask() = default;
  virtual void StartTask() = 0;
  MulticastEvent<> OnTaskCompleted;
};

class TutorialStepBase {
 public:
  virtual ~TutorialStepBase() = default;

  // An authoring note.
  std::string Description;
  MulticastEvent<> OnStepCompleted;

  virtual void StartStep() = 0;
  // Undoes everything the step did; acts only on what it still holds.
  virtual void Clear() = 0;
  // The task was cancelled while this step ran.
  virtual void CancelStep();
  // Not complete, cleared, ready for a new run.
  virtual void ResetStep();
  void CompleteStep();
  void Inject(ITutorialView* view) { tutorialView = view; }
  bool IsComplete() const { return isComplete_; }
  // The run a start belongs to, and whether it is still going (neither
  // complete nor cancelled nor reset since).
  int Run() const { return run_; }
  bool IsCurrentRun(int run) const { return run == run_ && !isComplete_ && !isCancelled_; }

 protected:
  ITutorialView* tutorialView = nullptr;

 private:
  bool isComplete_ = false;
  bool isCancelled_ = false;
  int run_ = 0;
};

class BaseTutorialTask : public engine::Component, public ITutorialTask {
 public:
  std::vector<std::shared_ptr<TutorialStepBase>> steps;
  ITutorialView* tutorialView = nullptr;
  MulticastEvent<> OnTaskCancelled;

  void StartTask() override;
  virtual void CancelTask();
  int CurrentStepIndex() const { return currentStepIndex_; }
  bool IsCancelled() const { return isCancelled_; }

 protected:
  virtual void OnDestroyTask() {}
  void OnDestroy() override;

 private:
  void StartCurrentStep();
  void OnStepCompleted();
  TutorialStepBase* CurrentStep() const;

  int currentStepIndex_ = 0;
  bool isCancelled_ = false;
};

}  // namespace Velmora::Tutorials
