/*
 * SceneManager's calls act on the one running World, which owns the scenes and tracks the active
 * one. A load finds the builder, yields, adds an empty scene, makes it active and only then runs
 * the builder, because new root objects go into the active scene. DontDestroyOnLoad is an ordinary
 * root move into the hidden scene, which a Single load passes over.
 */
#include "engine/core/scene.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/tasks/awaitables.hpp"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& root : roots_) roots.push_back(root.get());
  return roots;
}

void SceneManager::RegisterScene(const std::string& name, std::function<void()> builder) {
  World::Current().RegisterSceneBuilder(name, std::move(builder));
}

Task<void> SceneManager::LoadSceneAsync(std::string name, LoadSceneMode mode) {
  World& world = World::Current();
  const std::function<void()>* builder = world.SceneBuilder(name);
  if (builder == nullptr)
    throw std::runtime_error("Scene '" + name + "' couldn't be loaded because it has not been registered");
  // Copied so the builder can still be called after the suspension, whatever happens to the
  // world's entry meanwhile.
  std::function<void()> build = *builder;
  // Loading takes a frame, as it does on a device.
  co_await Yield();
  Scene* previous = world.activeScene();
  // LoadedScenes returns a fresh vector, so UnloadScene can erase from the world's own list during
  // this loop.
  if (mode == LoadSceneMode::Single)
    for (Scene* scene : world.LoadedScenes()) world.UnloadScene(scene);
  Scene* scene = world.AddScene(name);
  world.SetActiveScene(scene);
  build();
  // Only an additive load goes back; after a Single load, previous points to a scene destroyed
  // above.
  if (mode == LoadSceneMode::Additive && previous != nullptr) world.SetActiveScene(previous);
}

Task<void> SceneManager::UnloadSceneAsync(std::string name) {
  World& world = World::Current();
  Scene* scene = world.SceneByName(name);
  if (scene == nullptr || scene == &world.dontDestroyOnLoadScene())
    throw std::runtime_error("Scene '" + name + "' is not loaded");
  // The hidden scene is not in this list. With no other scene left the active one would be null,
  // and creating a root object would throw.
  if (world.LoadedScenes().size() == 1) throw std::runtime_error("Unloading the last loaded scene '" + name + "' is not supported");
  world.UnloadScene(scene);
  co_await Yield();
}

Scene* SceneManager::GetActiveScene() { return World::Current().activeScene(); }
bool SceneManager::SetActiveScene(Scene* scene) { return World::Current().SetActiveScene(scene); }
Scene* SceneManager::GetSceneByName(const std::string& name) { return World::Current().SceneByName(name); }
std::vector<Scene*> SceneManager::LoadedScenes() { return World::Current().LoadedScenes(); }

void SceneManager::MoveGameObjectToScene(GameObject* object, Scene* scene) {
  if (object == nullptr || scene == nullptr || object->scene() == scene) return;
  if (object->parent() != nullptr) {
    Log::Warning("Only root objects can move to another scene: " + object->name());
    return;
  }
  World::Current().MoveRoot(object, scene);
}

void DontDestroyOnLoad(GameObject* object) {
  if (object == nullptr) return;
  if (object->parent() != nullptr) {
    Log::Warning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
    return;
  }
  World& world = World::Current();
  SceneManager::MoveGameObjectToScene(object, &world.dontDestroyOnLoadScene());
}

}  // namespace engine
