#pragma once
// TutorialSystem: runs the feature tutorials (the lucky wheel, the season
// pass, the leagues) that the after-win flow starts when a win reaches a
// feature's unlock level exactly, and lets the caller await the end. Their
// steps, hand and dimmer come with the tutorial framework; a type without a
// task starts nothing.

#include <cstdint>
#include <functional>
#include <map>

#include "engine/tasks/task.hpp"
#include "kit/core/singleton_component.hpp"

namespace Velmora::Tutorial {

enum class TutorialType : std::int32_t {
  PiggyBank = 0,
  LuckySpin = 1,
  PreBooster = 2,
  WeeklyMission = 3,
  Leagues = 4,
  MasterPass = 5,
};

class TutorialSystem : public SingletonComponent<TutorialSystem> {
 public:
  // Authored: the task of each feature tutorial; it completes when the
  // tutorial has ended or was cancelled.
  std::map<TutorialType, std::function<engine::Task<void>()>> tutorialTasks;

  // Completes when the tutorial of that type has ended; at once when there
  // is none.
  engine::Task<void> StartTutorialForAsync(TutorialType type);
};

}  // namespace Velmora::Tutorial
