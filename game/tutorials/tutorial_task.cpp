/*
 * Runs a list of steps by listening to one step at a time: its completion drops the listener,
 * moves the index on and starts the next, until the index passes the end and the task completes.
 * Flags and a run counter in each step keep late or repeated calls from advancing anything.
 */
#include "game/tutorials/tutorial_task.hpp"

namespace Velmora::Tutorials {

void TutorialStepBase::CancelStep() {
  isCancelled_ = true;
  Clear();
}

void TutorialStepBase::ResetStep() {
  isComplete_ = false;
  isCancelled_ = false;
  // A delayed start from an earlier run still fails IsCurrentRun, although both flags are false
  // again.
  ++run_;
  Clear();
}

void TutorialStepBase::CompleteStep() {
  if (isComplete_ || isCancelled_) return;
  isComplete_ = true;
  // Cleared before the event, whose handler may start the next step or end the task within the
  // call.
  Clear();
  OnStepCompleted.Invoke();
}

void BaseTutorialTask::StartTask() {
  isCancelled_ = false;
  currentStepIndex_ = 0;
  // All steps are reset before the first starts, since one that completes in its start leads
  // straight into the next.
  for (const std::shared_ptr<TutorialStepBase>& step : steps) {
    step->ResetStep();
    step->Inject(tutorialView);
  }
  StartCurrentStep();
}

TutorialStepBase* BaseTutorialTask::CurrentStep() const {
  return currentStepIndex_ < static_cast<int>(steps.size()) ? steps[static_cast<std::size_t>(currentStepIndex_)].get()
                                                            : nullptr;
}

void BaseTutorialTask::StartCurrentStep() {
  TutorialStepBase* step = isCancelled_ ? nullptr : CurrentStep();
  if (step == nullptr) {
    if (!isCancelled_) OnTaskCompleted.Invoke();
    return;
  }
  step->OnStepCompleted.Add(Listener(this, &BaseTutorialTask::OnStepCompleted));
  step->StartStep();
}

void BaseTutorialTask::OnStepCompleted() {
  if (isCancelled_) return;
  if (TutorialStepBase* step = CurrentStep())
    step->OnStepCompleted.Remove(Listener(this, &BaseTutorialTask::OnStepCompleted));
  ++currentStepIndex_;
  StartCurrentStep();
}

void BaseTutorialTask::CancelTask() {
  isCancelled_ = true;
  if (TutorialStepBase* step = CurrentStep()) {
    step->OnStepCompleted.Remove(Listener(this, &BaseTutorialTask::OnStepCompleted));
    step->CancelStep();
  }
  OnTaskCancelled.Invoke();
}

void BaseTutorialTask::OnDestroy() {
  // The shared steps outlive the instance: none may call back into it.
  if (TutorialStepBase* step = CurrentStep())
    step->OnStepCompleted.Remove(Listener(this, &BaseTutorialTask::OnStepCompleted));
  OnTaskCompleted.Clear();
  OnTaskCancelled.Clear();
  OnDestroyTask();
}

}  // namespace Velmora::Tutorials
