#pragma once
// A feature tutorial scripted by a test: a task template of one step that
// runs `body` and completes once it has, listed in the system's library for
// `type`.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/template.hpp"
#include "engine/tasks/task.hpp"
#include "game/tutorials/tutorial_system.hpp"

namespace Velmora::Tutorials {

class ScriptedStep : public TutorialStepBase {
 public:
  explicit ScriptedStep(std::function<engine::Task<void>()> body) : body_(std::move(body)) {}
  void StartStep() override { Play(this, Run()).Forget(); }
  void Clear() override {}

 private:
  static engine::Task<void> Play(ScriptedStep* self, int run) {
    co_await self->body_();
    if (self->IsCurrentRun(run)) self->CompleteStep();
  }
  std::function<engine::Task<void>()> body_;
};

inline void InstallScriptedTutorial(TutorialSystem& system, TutorialType type,
                                    std::function<engine::Task<void>()> body) {
  const std::string name = "Tests/Tutorial" + std::to_string(static_cast<int>(type));
  auto step = std::make_shared<ScriptedStep>(std::move(body));
  engine::Templates::Register(name, [step](engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::Create("ScriptedTutorial", parent);
    object->AddComponent<BaseTutorialTask>()->steps = {step};
    return object;
  });
  auto library = std::make_shared<TutorialTaskLibrary>(system.library ? *system.library : TutorialTaskLibrary{});
  // It stands in for the shipped tutorial of that type.
  std::erase_if(library->LocalTypeTutorialTaskLib, [type](const TutorialTypeInfo& entry) { return entry.LevelNumber == type; });
  library->LocalTypeTutorialTaskLib.push_back({type, name});
  system.library = library;
}

}  // namespace Velmora::Tutorials
