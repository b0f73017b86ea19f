#pragma once
// A feature tutorial's task template: the task at its root with its steps,
// and its view, drawn on a canvas of its own above the ordinary UI and below
// the layer its steps lift their elements to: the dimmer over the screen and
// the hand, both hidden until a step asks for them.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/template.hpp"
#include "game/tutorials/feature_tutorial_tasks.hpp"

namespace Velmora::Tutorials {

inline constexpr int kTutorialViewLayer = 60;

TutorialView* BuildTutorialView(engine::GameObject* task);

// Registers the template `name` of task T running `steps` (shared by every run).
template <typename T>
void RegisterFeatureTutorial(const std::string& name, std::vector<std::shared_ptr<TutorialStepBase>> steps) {
  engine::Templates::Register(name, [name, steps](engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    T* task = object->AddComponent<T>();
    task->steps = steps;
    task->tutorialViewUI = BuildTutorialView(object);
    return object;
  });
}

}  // namespace Velmora::Tutorials
