#pragma once
// TutorialSystem: runs the feature tutorials (the lucky wheel, the season
// pass, the leagues) that the after-win flow starts when a win reaches a
// feature's unlock level exactly, and lets the caller await the end. The
// library ("Config/TutorialTaskLibrary") names the task template of each
// TutorialType; the system makes one instance, runs it, and destroys it when
// it completes or is cancelled. Leaving a level or winning one cancels the
// running task. A type without a template starts nothing; nothing is saved.
//
// The library also maps level numbers to level tutorials (through their ids),
// with an after-setup hook that starts the tutorial of the player's level;
// no flow calls the hook, and the shipped library names no level tutorial.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/tasks/completion_source.hpp"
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

// The id of a level-numbered tutorial; 1 to 22 are authored as numbers and
// carry no meaning of their own.
enum class ELevelTutorialId : std::int32_t {
  NewPlayer = 0,
};

struct TutorialLevelComposite {
  Tutorials::ELevelTutorialId ELevelTutorialId = Tutorials::ELevelTutorialId::NewPlayer;
  // The task template's name.
  std::string TutorialGo;
};
VELMORA_FIELDS(TutorialLevelComposite, ELevelTutorialId, TutorialGo)

struct TutorialRemoteComposite {
  std::int32_t LevelNumber = 0;
  Tutorials::ELevelTutorialId ELevelTutorialId = Tutorials::ELevelTutorialId::NewPlayer;
};
VELMORA_FIELDS(TutorialRemoteComposite, LevelNumber, ELevelTutorialId)

struct TutorialTaskLibrary {
  static constexpr std::string_view kResourcePath = "Config/TutorialTaskLibrary";
  std::vector<TutorialLevelComposite> TutorialDictionary;
  std::vector<TutorialRemoteComposite> TutorialRemoteComposites;
  std::vector<TutorialTypeInfo> LocalTypeTutorialTaskLib;

  // The template of the first entry of `type`, or false (`taskRef` empty).
  bool TryGetValue(TutorialType type, std::string& taskRef) const;
  // The template of the level's tutorial: the first composite of `level`
  // whose id the dictionary holds, then the dictionary's first entry of that
  // id; or false (`taskRef` empty).
  bool TryGetValue(int level, std::string& taskRef) const;
  bool IsTutorialLevel(int level) const;

 private:
  const TutorialLevelComposite* FindLevelTutorial(Tutorials::ELevelTutorialId id) const;
};
VELMORA_FIELDS(TutorialTaskLibrary, TutorialDictionary, TutorialRemoteComposites, LocalTypeTutorialTaskLib)

// A manager's hook that runs once the flows are set up.
class IInvokeFlowAfterSetup {
 public:
  virtual ~IInvokeFlowAfterSetup() = default;
  virtual engine::Task<void> ExecuteAfterSetup() = 0;
  virtual void OnCompleted() = 0;
};

class TutorialSystem : public SingletonComponent<TutorialSystem>, public IInvokeFlowAfterSetup {
 public:
  std::shared_ptr<TutorialTaskLibrary> library = ShippedConfig<TutorialTaskLibrary>();

  // Completes when the tutorial of that type has completed or been
  // cancelled; at once when the library has none. A tutorial still running
  // is cancelled first (its caller resumes).
  engine::Task<void> StartTutorialForAsync(TutorialType type);
  BaseTutorialTask* CurrentTask() const { return currentTask_.get(); }

  // Starts the tutorial of the player's level and completes when it has
  // ended; at once when the level has none.
  engine::Task<void> ExecuteAfterSetup() override;
  void OnCompleted() override {}
  // Starts the level's tutorial without waiting for it.
  void OnNumericLevelStarted_CheckStartTutorial(int level);
  // Starts the level's tutorial; whether the library has one.
  bool CheckTutorialLibraryAndTryStartIfAny(int level);

 protected:
  engine::Task<void> OnInited() override;
  void OnDestroy() override;

 private:
  // Cancels a task still running, then makes the template's instance the
  // current task; false when the template makes none.
  bool LoadTutorialTask(const std::string& taskRef);
  // Subscribes the system's handlers to the current task, then `onEnd` (a
  // caller's wait, also ended by a task that ends during its own start), and
  // starts it.
  void StartTutorialTask(const std::function<void()>& onEnd = {});
  void OnTaskEnded_DestroyTaskInstance();
  void OnLeftGame_CancelCurrentTask();
  void OnWin_CancelCurrentTask();
  void DestroyCurrentTask();
  // Ends the after-setup hook's wait, when it waits.
  void ResolveTutorialTaskUtcs(bool ended);

  engine::Handle<BaseTutorialTask> currentTask_;
  // Present only while the after-setup hook awaits a task: true once the
  // task is gone (completed or cancelled), false when the system goes first.
  std::optional<engine::CompletionSource<bool>> _tutorialTaskUtcs;
  bool subscribed_ = false;
};

}  // namespace Velmora::Tutorials
