#pragma once
// The feature tutorials' tasks: each hands its own view to its steps.

#include "game/tutorials/feature_tutorial_views.hpp"
#include "game/tutorials/tutorial_task.hpp"

namespace Velmora::Tutorials {

class FeatureTutorialTask : public BaseTutorialTask {
 public:
  TutorialView* tutorialViewUI = nullptr;

  void StartTask() override {
    tutorialView = tutorialViewUI;
    BaseTutorialTask::StartTask();
  }
};

class LeaguesTutorialTask : public FeatureTutorialTask {};
class LuckySpinTutorialTask : public FeatureTutorialTask {};
class MasterPassTutorialTask : public FeatureTutorialTask {};
class PiggyBankTutorialTask : public FeatureTutorialTask {};

}  // namespace Velmora::Tutorials
