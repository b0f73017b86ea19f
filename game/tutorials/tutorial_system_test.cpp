/*
 * Drives TutorialSystem, its tasks and its library in a small engine world, using steps that the
 * tests complete by hand or that complete by themselves. Templates hand the same step objects to
 * each instance, so a test keeps its pointer to a step and can steer or inspect it through several
 * runs. Waiting starts are held as tasks while frames are run and game events raised, then awaited
 * to show that the caller resumes.
 */
#include "game/tutorials/tutorial_system.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/template.hpp"
#include "engine/core/world.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "game/gameplay/game_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "tests/support/engine_fixture.hpp"

namespace Velmora::Tutorials {
namespace {

using Journal = std::vector<std::string>;

// A step that the test completes; it notes its starts and clears.
class NotedStep : public TutorialStepBase {
 public:
  NotedStep(std::string name, Journal& journal, bool completesAtOnce = false)
      : name_(std::move(name)), journal_(journal), completesAtOnce_(completesAtOnce) {}
  void StartStep() override {
    journal_.push_back("start " + name_);
    // Completing here re-enters the task: the next step starts, or the task ends, before this
    // StartStep returns.
    if (completesAtOnce_) CompleteStep();
  }
  void Clear() override {}

 private:
  std::string name_;
  // Refers to the test's own list, so the starts of all steps and runs land there in the order
  // they happen.
  Journal& journal_;
  bool completesAtOnce_;
};

// A step as the feature steps go: it lifts its element above the dimmer (a
// canvas of its own), hooks its button and locks the popup's other buttons;
// its start runs on for some frames before it touches the popup.
class HighlightStep : public TutorialStepBase {
 public:
  engine::Button* button = nullptr;
  bool* popupLocked = nullptr;
  // How long the start waits before it touches the button; a cancel within these frames must leave
  // the button as it was.
  int framesBeforeLock = 0;

  // The run number is read before the wait begins, so the coroutine can tell on waking whether its
  // own run is still the current one.
  void StartStep() override { Lift(this, Run()).Forget(); }
  // Runs on reset, completion and cancel, often with nothing to undo, so each piece is checked,
  // undone and then forgotten.
  void Clear() override {
    if (engine::Canvas* canvas = highlight_.get()) engine::DestroyImmediate(canvas);
    highlight_ = nullptr;
    if (button != nullptr && hook_ != 0) button->onClick.RemoveListener(hook_);
    hook_ = 0;
    // Only a step that took the lock releases it; a run cancelled before locking leaves the flag
    // alone.
    if (locked_ && popupLocked != nullptr) *popupLocked = false;
    locked_ = false;
  }

 private:
  static engine::Task<void> Lift(HighlightStep* self, int run) {
    co_await engine::DelayFrame(self->framesBeforeLock);
    // A run cancelled during the wait has already been cleared, so a canvas or hook added now
    // would stay on the button until the next reset.
    if (!self->IsCurrentRun(run)) co_return;
    auto* canvas = self->button->gameObject().AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = 70;
    self->highlight_ = canvas;
    // A tap completes the step, and completing clears it, so this listener is removed from within
    // its own call.
    self->hook_ = self->button->onClick.AddListener([self] { self->CompleteStep(); });
    *self->popupLocked = true;
    self->locked_ = true;
  }

  engine::Handle<engine::Canvas> highlight_;
  engine::UIEvent<>::Id hook_ = 0;
  bool locked_ = false;
};

class TutorialSystemTest : public EngineFixture {
 protected:
  void SetUp() override {
    // Made before the system, whose init subscribes to the leave and win events only if a game
    // manager exists.
    game = engine::GameObject::Create("Game")->AddComponent<Gameplay::GameManager>();
    system = engine::GameObject::Create("Tutorials")->AddComponent<TutorialSystem>();
    Await(system->Init());
    // Replaces the shipped library, so a type or level has a tutorial only when the test authors
    // one.
    system->library = std::make_shared<TutorialTaskLibrary>();
  }
  // Templates are registered globally, so they are dropped here to keep one test's tasks out of
  // the next.
  void TearDown() override { engine::Templates::Clear(); }

  // The template of `type`: a task running `steps`.
  void Author(TutorialType type, std::vector<std::shared_ptr<TutorialStepBase>> steps) {
    const std::string name = "Tutorial" + std::to_string(static_cast<int>(type));
    // Each instance gets its own list but the same step objects, which is why the test can
    // complete a running step through the pointer it passed in.
    engine::Templates::Register(name, [steps](engine::GameObject* parent) {
      engine::GameObject* object = engine::GameObject::Create("Task", parent);
      object->AddComponent<BaseTutorialTask>()->steps = steps;
      return object;
    });
    system->library->LocalTypeTutorialTaskLib.push_back({type, name});
  }
  // The template of level tutorial `id`, listed in the dictionary.
  void AuthorLevelTutorial(ELevelTutorialId id, std::vector<std::shared_ptr<TutorialStepBase>> steps) {
    const std::string name = "LevelTutorial" + std::to_string(static_cast<int>(id));
    engine::Templates::Register(name, [steps](engine::GameObject* parent) {
      engine::GameObject* object = engine::GameObject::Create("Task", parent);
      object->AddComponent<BaseTutorialTask>()->steps = steps;
      return object;
    });
    system->library->TutorialDictionary.push_back({id, name});
  }
  // A timeout fails the test but returns only from this helper, so the calling test carries on
  // with its next line.
  void Await(engine::Task<void> task) {
    ASSERT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }, 5));
  }

  Gameplay::GameManager* game = nullptr;
  TutorialSystem* system = nullptr;
  Journal journal;
};

TEST_F(TutorialSystemTest, ATaskRunsItsStepsInOrderAndEndsAfterTheLast) {
  auto first = std::make_shared<NotedStep>("first", journal);
  auto second = std::make_shared<NotedStep>("second", journal);
  Author(TutorialType::Leagues, {first, second});
  int completions = 0;
  // Listens beside the task's own handler, so a second raise in the same run would be counted.
  first->OnStepCompleted.Add(std::function<void()>([&] { ++completions; }));
  engine::Task<void> run = system->StartTutorialForAsync(TutorialType::Leagues);
  RunFrames(2);
  EXPECT_EQ(journal, (Journal{"start first"}));
  first->CompleteStep();
  // The step is already complete, so this call returns before raising the event: the count stays 1
  // and the task stays on the second step.
  first->CompleteStep();
  EXPECT_EQ(completions, 1) << "a step completes once per run";
  EXPECT_EQ(journal, (Journal{"start first", "start second"}));
  EXPECT_FALSE(run.IsCompleted());
  second->CompleteStep();
  Await(std::move(run));
  EXPECT_EQ(system->CurrentTask(), nullptr) << "the instance is gone";

  // Started again: a fresh instance whose steps were reset first.
  engine::Task<void> again = system->StartTutorialForAsync(TutorialType::Leagues);
  RunFrames(1);
  // Had the flag survived from the first run, CompleteStep would return early and the second run
  // could not be completed.
  EXPECT_FALSE(first->IsComplete());
  EXPECT_FALSE(again.IsCompleted());
}

TEST_F(TutorialSystemTest, TasksThatNeedNoTapEndAtOnce) {
  Author(TutorialType::LuckySpin, {});
  Author(TutorialType::MasterPass, {std::make_shared<NotedStep>("a", journal, true),
                                    std::make_shared<NotedStep>("b", journal, true)});
  // Three ways to end at once: LuckySpin has no steps, so the task completes as it starts;
  // MasterPass goes through a and b inside StartTask; PiggyBank was not authored, so the lookup
  // fails and nothing is made.
  for (TutorialType type : {TutorialType::LuckySpin, TutorialType::MasterPass, TutorialType::PiggyBank}) {
    engine::Task<void> run = system->StartTutorialForAsync(type);
    Await(std::move(run));
    EXPECT_EQ(system->CurrentTask(), nullptr);
  }
  EXPECT_EQ(journal, (Journal{"start a", "start b"}));
}

TEST_F(TutorialSystemTest, LeavingOrWinningALevelCancelsTheTaskAndItsCallerResumes) {
  auto step = std::make_shared<NotedStep>("only", journal);
  Author(TutorialType::Leagues, {step});
  // Both rounds use the same step, so the second also shows that a reset lifts the cancel of the
  // first.
  for (MulticastEvent<>* end : {&game->OnLeaveGame, &game->OnWinLevel}) {
    engine::Task<void> run = system->StartTutorialForAsync(TutorialType::Leagues);
    RunFrames(1);
    ASSERT_NE(system->CurrentTask(), nullptr);
    end->Invoke();
    Await(std::move(run));
    EXPECT_EQ(system->CurrentTask(), nullptr);
    step->CompleteStep();  // too late: nothing to advance
  }
}

TEST_F(TutorialSystemTest, ACancelledTaskUndoesItsRunningStepAndALateStartTouchesNothing) {
  engine::Button* button = engine::GameObject::CreateUI("FreeSpinButton")->AddComponent<engine::Button>();
  bool locked = false;
  auto step = std::make_shared<HighlightStep>();
  step->button = button;
  step->popupLocked = &locked;
  Author(TutorialType::LuckySpin, {step});

  engine::Task<void> run = system->StartTutorialForAsync(TutorialType::LuckySpin);
  RunFrames(2);
  ASSERT_TRUE(locked);
  ASSERT_NE(button->gameObject().GetComponent<engine::Canvas>(), nullptr);
  game->OnLeaveGame.Invoke();
  Await(std::move(run));
  EXPECT_FALSE(locked) << "the popup's buttons work again";
  EXPECT_EQ(button->gameObject().GetComponent<engine::Canvas>(), nullptr) << "the highlight is gone";
  EXPECT_EQ(button->onClick.ListenerCount(), 0u) << "the button's hook is undone";

  // With a delay of 5 frames and only 1 run before the win, the start is still waiting when it is
  // cancelled. The 10 frames that follow let it wake and find its run over.
  step->framesBeforeLock = 5;
  engine::Task<void> late = system->StartTutorialForAsync(TutorialType::LuckySpin);
  RunFrames(1);
  game->OnWinLevel.Invoke();
  Await(std::move(late));
  RunFrames(10);
  EXPECT_FALSE(locked) << "a start that runs on stops at the cancel";
  EXPECT_EQ(button->gameObject().GetComponent<engine::Canvas>(), nullptr);
}

TEST(TutorialTaskLibraryTest, ALevelFindsTheTemplateOfTheFirstCompositeWhoseIdIsAuthored) {
  const auto id = [](int value) { return static_cast<ELevelTutorialId>(value); };
  TutorialTaskLibrary library;
  library.TutorialDictionary = {{id(3), "Three"}, {id(7), "Seven"}, {id(3), "LaterThree"}};
  // Level 5 skips id 9, which the dictionary lacks, and takes id 3, whose first entry is "Three"
  // rather than "LaterThree". Level 8 has only id 9 and level 4 has no composite, so both find
  // nothing.
  library.TutorialRemoteComposites = {{5, id(9)}, {5, id(3)}, {5, id(7)}, {6, id(7)}, {8, id(9)}};
  struct Case {
    int level;
    std::string taskRef;  // empty: no tutorial
  };
  for (const Case& c : {Case{5, "Three"}, Case{6, "Seven"}, Case{8, ""}, Case{4, ""}}) {
    // Starts non-empty to show that a failed lookup clears the output.
    std::string taskRef = "stale";
    EXPECT_EQ(library.TryGetValue(c.level, taskRef), !c.taskRef.empty()) << "level " << c.level;
    EXPECT_EQ(taskRef, c.taskRef) << "level " << c.level;
    EXPECT_EQ(library.IsTutorialLevel(c.level), !c.taskRef.empty()) << "level " << c.level;
  }
}

TEST_F(TutorialSystemTest, TheAfterSetupHookAwaitsThePlayersLevelTutorialUntilItEndsOrAWinCutsItShort) {
  // The hook reads the player's level from this manager; with none present it would look up level
  // 0.
  auto users = engine::GameObject::Create("Users")->AddComponent<ZIDeroRor::Data::UserDataManager>();
  auto step = std::make_shared<NotedStep>("level", journal);
  AuthorLevelTutorial(ELevelTutorialId::NewPlayer, {step});
  AuthorLevelTutorial(static_cast<ELevelTutorialId>(4), {});
  system->library->TutorialRemoteComposites = {{12, ELevelTutorialId::NewPlayer}, {13, static_cast<ELevelTutorialId>(4)}};

  users->SetCurrentLevel(11);
  Await(system->ExecuteAfterSetup());
  EXPECT_TRUE(journal.empty()) << "a level without a tutorial starts nothing";

  users->SetCurrentLevel(12);
  engine::Task<void> run = system->ExecuteAfterSetup();
  RunFrames(2);
  EXPECT_EQ(journal, (Journal{"start level"}));
  EXPECT_FALSE(run.IsCompleted());
  step->CompleteStep();
  Await(std::move(run));
  EXPECT_EQ(system->CurrentTask(), nullptr);

  // The same level again, this time ended by a win: the cancel destroys the instance, which
  // resolves the hook's wait.
  engine::Task<void> cut = system->ExecuteAfterSetup();
  RunFrames(1);
  game->OnWinLevel.Invoke();
  Await(std::move(cut));
  EXPECT_EQ(system->CurrentTask(), nullptr);

  users->SetCurrentLevel(13);
  Await(system->ExecuteAfterSetup());  // a task without steps ends during its start

  // The level-start form starts without waiting.
  system->OnNumericLevelStarted_CheckStartTutorial(12);
  EXPECT_NE(system->CurrentTask(), nullptr);
  // Level 11 fails the lookup before anything is loaded, so the task running for level 12 is left
  // alone.
  EXPECT_FALSE(system->CheckTutorialLibraryAndTryStartIfAny(11));
  // Cancels the running task and starts a fresh one, which gives the fourth journal entry after
  // the two hook runs and the level-start call.
  EXPECT_TRUE(system->CheckTutorialLibraryAndTryStartIfAny(12));
  EXPECT_EQ(journal, (Journal{"start level", "start level", "start level", "start level"}));
}

}  // namespace
}  // namespace Velmora::Tutorials
