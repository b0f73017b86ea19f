#pragma once
// Scenes: named sets of root objects. The world starts with one loaded scene
// (the first, active scene) and the hidden "DontDestroyOnLoad" scene. Other
// scenes are registered by name with a builder that creates their objects (our
// stand-in for authored scene files) and loaded additively or alone as tasks
// that complete on the next frame. New objects go into the active scene.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/task.hpp"

namespace engine {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  bool isLoaded() const { return loaded_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  std::size_t rootCount() const { return roots_.size(); }

 private:
  friend class GameObject;
  friend class World;
  friend class SceneManager;
  std::string name_;
  bool loaded_ = true;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

enum class LoadSceneMode { Single, Additive };

class SceneManager {
 public:
  // The builder runs when the scene loads, with the new scene active.
  static void RegisterScene(const std::string& name, std::function<void()> builder);
  static Task<void> LoadSceneAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Additive);
  static Task<void> UnloadSceneAsync(std::string name);
  static Scene* GetActiveScene();
  static bool SetActiveScene(Scene* scene);
  static Scene* GetSceneByName(const std::string& name);
  static std::vector<Scene*> LoadedScenes();
  static void MoveGameObjectToScene(GameObject* object, Scene* scene);
};

// Keeps a root object alive across scene loads (moves it into the hidden scene).
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
