#pragma once
// World: everything the scenes hold, and the object lifecycle. The Engine owns
// one; game code reaches it through the free functions below (Destroy, Find,
// ...) and GameObject/Component, never directly.
// Destroy is deferred to the end of the frame; DestroyImmediate is not.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

namespace engine {

class World {
 public:
  explicit World(std::string firstSceneName);
  ~World();

  static World& Current();      // throws when no engine runs
  static World* TryCurrent();

  // Lifecycle, driven by the Engine.
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void RunFixedUpdates();
  void RunDeferredDestroys();
  void SendApplicationPause(bool paused);

  void QueueDestroy(Object* object);
  void DestroyNow(Object* object);

  // Live components in creation order (for searches). The components of a
  // type searched for are listed from its first search on, so a search
  // walks only those.
  template <typename T>
  T* FindLive() const {
    for (Component* c : Members<T>())
      if (c->gameObject().activeInHierarchy()) return dynamic_cast<T*>(c);
    return nullptr;
  }
  template <typename T>
  std::vector<T*> FindAllLive(bool includeInactive) const {
    std::vector<T*> found;
    for (Component* c : Members<T>())
      if (includeInactive || c->gameObject().activeInHierarchy()) found.push_back(dynamic_cast<T*>(c));
    return found;
  }

  // Scenes.
  Scene* activeScene() const { return active_; }
  bool SetActiveScene(Scene* scene);
  Scene& dontDestroyOnLoadScene() { return *persistent_; }
  Scene* SceneByName(const std::string& name) const;
  std::vector<Scene*> LoadedScenes() const;
  Scene* AddScene(const std::string& name);
  void UnloadScene(Scene* scene);
  void MoveRoot(GameObject* root, Scene* scene);
  void RegisterSceneBuilder(const std::string& name, std::function<void()> builder) { builders_[name] = std::move(builder); }
  const std::function<void()>* SceneBuilder(const std::string& name) const;

  // Called by GameObject.
  GameObject* AdoptNew(std::unique_ptr<GameObject> object, GameObject* parent);
  void OnComponentAdded(Component* component);
  void OnActiveChanged(GameObject& object, bool wasActive);
  void OnEnabledChanged(Component& component);

 private:
  void ActivateComponents(GameObject& object);
  void DeactivateComponents(GameObject& object);
  void DestroyGameObjectNow(GameObject* object);
  void DestroyComponentNow(Component* component);
  void Unregister(Component* component);
  void JoinHooks(const std::vector<Handle<Component>>& started);
  void Compact();
  struct TypeMembers {
    bool (*isMember)(Component*);
    std::vector<Component*> members;  // creation order
  };
  template <typename T>
  const std::vector<Component*>& Members() const {
    auto [entry, added] = byType_.try_emplace(std::type_index(typeid(T)), TypeMembers{&IsA<T>, {}});
    if (added)
      for (Component* c : components_)
        if (c != nullptr && IsA<T>(c)) entry->second.members.push_back(c);
    return entry->second.members;
  }
  template <typename T>
  static bool IsA(Component* c) {
    return dynamic_cast<T*>(c) != nullptr;
  }
  // Runs one per-frame hook over its list; drops those whose hook is the empty base.
  template <typename Call>
  void RunHook(int hook, std::uint8_t idleBit, Call call);

  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
  Scene* active_ = nullptr;
  std::map<std::string, std::function<void()>> builders_;
  std::vector<Component*> components_;  // creation order; null where destroyed
  // Per hook (Update, LateUpdate, FixedUpdate): the started components that
  // may do work in it, in creation order; null where destroyed or dropped.
  std::array<std::vector<Component*>, 3> hooks_;
  static constexpr std::size_t kNotListed = static_cast<std::size_t>(-1);
  mutable std::unordered_map<std::type_index, TypeMembers> byType_;
  std::vector<Handle<Component>> pendingStart_;
  std::vector<Handle<Object>> destroyQueue_;
  bool needsCompact_ = false;
};

// Destroys the object (a GameObject with its children, or one component) at
// the end of this frame.
void Destroy(Object* object);
// Destroys it now: OnDisable and OnDestroy run before this returns.
void DestroyImmediate(Object* object);

// The first live component of type T on an active object, in any loaded scene.
template <typename T>
T* Find() {
  World* world = World::TryCurrent();
  return world != nullptr ? world->FindLive<T>() : nullptr;
}
template <typename T>
std::vector<T*> FindAll(bool includeInactive = false) {
  World* world = World::TryCurrent();
  return world != nullptr ? world->FindAllLive<T>(includeInactive) : std::vector<T*>{};
}

}  // namespace engine
