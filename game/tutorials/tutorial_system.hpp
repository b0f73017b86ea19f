#pragma once
// TutorialSystem: runs the feature tutorials (the lucky wheel, the season
// pass, the leagues) that the after-win flow starts when a win reaches a
// feature's unlock level exactly, and lets the caller await the end. The
// library ("Config/TutorialTaskLibrary") names the task template of each
// TutorialType; the system makes one instance, runs it, and destroys it when
// it completes or is cancelled. Leaving a level or winning one cancels the
// running task. A type without a template starts nothing; nothing is saved.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/json/fields.hpp"
#include "engine/tasks/task.hpp"
#include "game/tutorials/tutorial_task.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/data/shipped_config.hpp"

namespace Velmora::Tutorials {

enum class TutorialType : std::int32_t {
  PiggyBank = 0,
  LuckySpin = 1,
  PreBooster = 2,
  WeeklyMission = 3,
  Leagues = 4,
  MasterPass = 5,
};

struct TutorialTypeInfo {
  // The type (the authored name says level).
  TutorialType LevelNumber = TutorialType::PiggyBank;
  // The task template's name.
  std::string TutorialGO;
};
VELMORA_FIELDS(TutorialTypeInfo, LevelNumber, TutorialGO)

struct TutorialTaskLibrary {
  static constexpr std::string_view kResourcePath = "Config/TutorialTaskLibrary";
  std::vector<TutorialTypeInfo> LocalTypeTutorialTaskLib;

  // The template of the first entry of `type`, or false (`taskRef` empty).
  bool TryGetValue(TutorialType type, std::string& taskRef) const;
};
VELMORA_FIELDS(TutorialTaskLibrary, LocalTypeTutorialTaskLib)

class TutorialSystem : public SingletonComponent<TutorialSystem> {
 public:
  std::shared_ptr<TutorialTaskLibrary> library = ShippedConfig<TutorialTaskLibrary>();

  // Completes when the tutorial of that type has completed or been
  // cancelled; at once when the library has none. A tutorial still running
  // is cancelled first (its caller resumes).
  engine::Task<void> StartTutorialForAsync(TutorialType type);
  BaseTutorialTask* CurrentTask() const { return currentTask_.get(); }

 protected:
  engine::Task<void> OnInited() override;
  void OnDestroy() override;

 private:
  void OnTaskEnded_DestroyTaskInstance();
  void OnLeftGame_CancelCurrentTask();
  void OnWin_CancelCurrentTask();
  void DestroyCurrentTask();

  engine::Handle<BaseTutorialTask> currentTask_;
  bool subscribed_ = false;
};

}  // namespace Velmora::Tutorials
