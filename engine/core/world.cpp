#include "engine/core/world.hpp"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/core/log.hpp"

namespace engine {
namespace {

World* g_world = nullptr;

// A hook that throws is logged and ends only that call, as a frame's other
// components must still run.
template <typename F>
void Guarded(F&& hook) {
  try {
    hook();
  } catch (...) {
    Log::Exception(std::current_exception());
  }
}

// The walks below snapshot what they visit as handles on shared stacks (a
// nested walk works above its caller's entries and leaves them as it found
// them), so a hook that adds, moves or destroys objects is safe and a walk
// allocates nothing once the stacks have grown.
std::vector<Handle<GameObject>>& ObjectStack() {
  static std::vector<Handle<GameObject>> stack;
  return stack;
}

std::vector<Handle<Component>>& ComponentStack() {
  static std::vector<Handle<Component>> stack;
  return stack;
}

// Visits the object at stack[at], then each of its children as they stand
// after that visit, skipping those destroyed before their turn.
template <typename F>
void WalkFrom(std::size_t at, F& visit) {
  auto& stack = ObjectStack();
  visit(*stack[at]);
  GameObject* self = stack[at].get();
  if (self == nullptr) return;
  const std::size_t first = stack.size();
  for (std::size_t i = 0; i < self->childCount(); ++i) stack.emplace_back(self->GetChild(i));
  const std::size_t last = stack.size();
  for (std::size_t i = first; i < last; ++i)
    if (stack[i]) WalkFrom(i, visit);
  stack.resize(first);
}

template <typename F>
void ForEachInHierarchy(GameObject& root, F&& visit) {
  auto& stack = ObjectStack();
  const std::size_t at = stack.size();
  stack.emplace_back(&root);
  WalkFrom(at, visit);
  stack.resize(at);
}

// Calls visit with each component the object has now that is still alive
// when its turn comes.
template <typename F>
void ForEachComponent(const GameObject& object, F&& visit) {
  if (object.components().empty()) return;
  auto& stack = ComponentStack();
  const std::size_t first = stack.size();
  for (const auto& c : object.components()) stack.emplace_back(c.get());
  const std::size_t last = stack.size();
  for (std::size_t i = first; i < last; ++i)
    if (Component* c = stack[i].get()) visit(*c);
  stack.resize(first);
}

}  // namespace

struct ComponentHooks {
  static void Awake(Component& c) { Guarded([&] { c.Awake(); }); }
  static void OnEnable(Component& c) { Guarded([&] { c.OnEnable(); }); }
  static void OnDisable(Component& c) { Guarded([&] { c.OnDisable(); }); }
  static void OnDestroy(Component& c) { Guarded([&] { c.OnDestroy(); }); }
};

World::World(std::string firstSceneName) : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
  if (g_world != nullptr) throw std::logic_error("Only one engine world may run at a time");
  scenes_.push_back(std::make_unique<Scene>(std::move(firstSceneName)));
  active_ = scenes_.front().get();
  g_world = this;
}

World::~World() {
  for (auto& scene : scenes_)
    while (!scene->roots_.empty()) DestroyGameObjectNow(scene->roots_.back().get());
  while (!persistent_->roots_.empty()) DestroyGameObjectNow(persistent_->roots_.back().get());
  g_world = nullptr;
}

World* World::TryCurrent() { return g_world; }

World& World::Current() {
  if (g_world == nullptr) throw std::logic_error("No engine is running: there is no scene to put objects in");
  return *g_world;
}

GameObject* World::AdoptNew(std::unique_ptr<GameObject> object, GameObject* parent) {
  GameObject* raw = object.get();
  if (parent != nullptr) {
    raw->parent_ = parent;
    raw->scene_ = parent->scene_;
    parent->children_.push_back(std::move(object));
  } else {
    if (active_ == nullptr) throw std::logic_error("No scene is loaded to hold " + raw->name());
    raw->scene_ = active_;
    active_->roots_.push_back(std::move(object));
  }
  return raw;
}

void World::OnComponentAdded(Component* component) {
  component->worldSlot_ = components_.size();
  components_.push_back(component);
  component->hookSlots_.fill(kNotListed);
  for (auto& [type, entry] : byType_)
    if (entry.isMember(component)) entry.members.push_back(component);
  pendingStart_.emplace_back(component);
  Handle<Component> handle(component);
  if (component->owner_->activeInHierarchy()) {
    component->awoken_ = true;
    ComponentHooks::Awake(*component);
    if (handle && component->enabled_ && !component->enabledCalled_ && component->owner_->activeInHierarchy()) {
      component->enabledCalled_ = true;
      ComponentHooks::OnEnable(*component);
    }
  }
}

void World::ActivateComponents(GameObject& object) {
  ForEachInHierarchy(object, [this](GameObject& o) {
    if (!o.activeInHierarchy()) return;
    ForEachComponent(o, [this, &o](Component& c) {
      if (c.enabled_ && !c.started_) pendingStart_.emplace_back(&c);
      if (!c.awoken_) {
        c.awoken_ = true;
        Handle<Component> handle(&c);
        ComponentHooks::Awake(c);
        if (!handle) return;
      }
      if (c.enabled_ && !c.enabledCalled_ && o.activeInHierarchy()) {
        c.enabledCalled_ = true;
        ComponentHooks::OnEnable(c);
      }
    });
  });
}

void World::DeactivateComponents(GameObject& object) {
  ForEachInHierarchy(object, [](GameObject& o) {
    ForEachComponent(o, [](Component& c) {
      if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        ComponentHooks::OnDisable(c);
      }
    });
  });
}

void World::OnActiveChanged(GameObject& object, bool wasActive) {
  if (object.childCount() == 0 && object.components().empty()) return;  // no hooks below it to call
  const bool isActive = object.activeInHierarchy();
  if (isActive == wasActive) return;
  if (isActive)
    ActivateComponents(object);
  else
    DeactivateComponents(object);
}

void World::OnEnabledChanged(Component& component) {
  if (!component.owner_->activeInHierarchy()) return;
  if (component.enabled_ && !component.started_) pendingStart_.emplace_back(&component);
  if (component.enabled_ && !component.enabledCalled_) {
    component.enabledCalled_ = true;
    ComponentHooks::OnEnable(component);
  } else if (!component.enabled_ && component.enabledCalled_) {
    component.enabledCalled_ = false;
    ComponentHooks::OnDisable(component);
  }
}

// Starts what may start, in creation order: the components added since the
// last pass and those not started that an activation or an enable reached
// since (listed again when they may start, so components waiting on an
// inactive object cost a frame nothing; one listed twice starts once). A
// Start that lets an older component start starts it in this pass when it
// comes later in creation order; components a Start adds wait for the next.
void World::RunStarts() {
  if (pendingStart_.empty()) return;
  // With its slot: no Compact runs during the pass, so the slots hold.
  static std::vector<std::pair<std::size_t, Handle<Component>>> starting;
  for (Handle<Component>& handle : pendingStart_)
    if (handle) starting.emplace_back(handle->worldSlot_, std::move(handle));
  pendingStart_.clear();
  std::sort(starting.begin(), starting.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  static std::vector<Handle<Component>> started;
  const std::size_t firstNewSlot = components_.size();
  for (std::size_t i = 0; i < starting.size(); ++i) {
    const std::size_t slot = starting[i].first;
    Component* c = starting[i].second.get();
    if (c == nullptr || c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    started.emplace_back(c);
    Guarded([&] { c->Start(); });
    // Older components this Start let start, later in creation order, join this pass.
    std::erase_if(pendingStart_, [&](Handle<Component>& queued) {
      if (!queued || queued->worldSlot_ <= slot || queued->worldSlot_ >= firstNewSlot) return false;
      const std::size_t at = queued->worldSlot_;
      const auto place = std::find_if(starting.begin() + static_cast<std::ptrdiff_t>(i) + 1, starting.end(),
                                      [at](const auto& entry) { return entry.first > at; });
      starting.emplace(place, at, std::move(queued));
      return true;
    });
  }
  starting.clear();
  JoinHooks(started);
  started.clear();
}

// Only started components are listed for the per-frame hooks, so one that
// waits disabled or on an inactive object (a pooled one, say) costs a frame
// nothing. `started` is in creation order, like the lists; mostly the
// components are new and go at the end.
void World::JoinHooks(const std::vector<Handle<Component>>& started) {
  std::vector<Component*> joining;
  for (const Handle<Component>& handle : started)
    if (handle) joining.push_back(handle.get());
  if (joining.empty()) return;
  for (std::size_t hook = 0; hook < hooks_.size(); ++hook) {
    std::vector<Component*>& list = hooks_[hook];
    const auto last = std::find_if(list.rbegin(), list.rend(), [](const Component* c) { return c != nullptr; });
    if (last == list.rend() || (*last)->worldSlot_ < joining.front()->worldSlot_) {
      for (Component* c : joining) {
        c->hookSlots_[hook] = list.size();
        list.push_back(c);
      }
      continue;
    }
    // An older component started late: merged in at its place.
    std::vector<Component*> merged;
    merged.reserve(list.size() + joining.size());
    std::erase(list, nullptr);
    std::merge(list.begin(), list.end(), joining.begin(), joining.end(), std::back_inserter(merged),
               [](const Component* a, const Component* b) { return a->worldSlot_ < b->worldSlot_; });
    list.swap(merged);
    for (std::size_t at = 0; at < list.size(); ++at) list[at]->hookSlots_[hook] = at;
  }
}

template <typename Call>
void World::RunHook(int hook, std::uint8_t idleBit, Call call) {
  std::vector<Component*>& list = hooks_[hook];
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    if (c == nullptr || !c->isActiveAndEnabled()) continue;
    Guarded([&] { call(*c); });
    // Still listed means still alive; the empty base hook marks itself.
    if (list[i] == c && (c->idleHooks_ & idleBit) != 0) {
      list[i] = nullptr;
      needsCompact_ = true;
    }
  }
}

void World::RunUpdates() { RunHook(0, Component::kUpdateHook, [](Component& c) { c.Update(); }); }

void World::RunLateUpdates() { RunHook(1, Component::kLateUpdateHook, [](Component& c) { c.LateUpdate(); }); }

void World::RunFixedUpdates() { RunHook(2, Component::kFixedUpdateHook, [](Component& c) { c.FixedUpdate(); }); }

void World::SendApplicationPause(bool paused) {
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i)
    if (Component* c = components_[i]; c != nullptr && c->awoken_) Guarded([&] { c->OnApplicationPause(paused); });
}

void World::QueueDestroy(Object* object) {
  if (object == nullptr || !object->IsAlive()) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    if (go->destroyQueued_) return;
    go->destroyQueued_ = true;
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (c->destroyQueued_) return;
    c->destroyQueued_ = true;
  }
  destroyQueue_.emplace_back(object);
}

void World::RunDeferredDestroys() {
  while (!destroyQueue_.empty()) {
    std::vector<Handle<Object>> due;
    due.swap(destroyQueue_);
    for (auto& handle : due)
      if (handle) DestroyNow(handle.get());
  }
  Compact();
}

void World::DestroyNow(Object* object) {
  if (object == nullptr || !object->IsAlive()) return;
  if (auto* go = dynamic_cast<GameObject*>(object))
    DestroyGameObjectNow(go);
  else if (auto* c = dynamic_cast<Component*>(object))
    DestroyComponentNow(c);
}

void World::DestroyGameObjectNow(GameObject* object) {
  Handle<GameObject> handle(object);
  object->destroyQueued_ = true;
  if (object->activeInHierarchy()) DeactivateComponents(*object);
  if (!handle) return;
  ForEachInHierarchy(*object, [](GameObject& o) {
    ForEachComponent(o, [](Component& c) {
      if (c.awoken_) {
        c.awoken_ = false;
        ComponentHooks::OnDestroy(c);
      }
    });
  });
  if (!handle) return;
  // Gathered first: the walk stops below an object already marked destroyed,
  // and the children's components must leave the update lists too.
  std::vector<GameObject*> doomed;
  ForEachInHierarchy(*object, [&doomed](GameObject& o) { doomed.push_back(&o); });
  for (GameObject* o : doomed) {
    for (auto& c : o->components_) {
      Unregister(c.get());
      c->MarkDestroyed();
    }
    o->MarkDestroyed();
  }
  std::unique_ptr<GameObject> owned = object->DetachFromOwner();
}

void World::DestroyComponentNow(Component* component) {
  Handle<Component> handle(component);
  if (component->enabledCalled_) {
    component->enabledCalled_ = false;
    ComponentHooks::OnDisable(*component);
  }
  if (handle && component->awoken_) {
    component->awoken_ = false;
    ComponentHooks::OnDestroy(*component);
  }
  if (!handle) return;
  Unregister(component);
  auto& list = component->owner_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == component; });
  if (it != list.end()) list.erase(it);
}

void World::Unregister(Component* component) {
  const std::size_t slot = component->worldSlot_;
  if (slot >= components_.size() || components_[slot] != component) return;
  components_[slot] = nullptr;
  for (std::size_t hook = 0; hook < hooks_.size(); ++hook) {
    std::vector<Component*>& list = hooks_[hook];
    if (const std::size_t at = component->hookSlots_[hook]; at < list.size() && list[at] == component) list[at] = nullptr;
  }
  for (auto& [type, entry] : byType_) std::erase(entry.members, component);
  needsCompact_ = true;
}

void World::Compact() {
  if (!needsCompact_) return;
  auto compact = [](std::vector<Component*>& list, auto&& slotOf) {
    std::size_t kept = 0;
    for (Component* c : list) {
      if (c == nullptr) continue;
      slotOf(*c) = kept;
      list[kept++] = c;
    }
    list.resize(kept);
  };
  compact(components_, [](Component& c) -> std::size_t& { return c.worldSlot_; });
  for (std::size_t hook = 0; hook < hooks_.size(); ++hook)
    compact(hooks_[hook], [hook](Component& c) -> std::size_t& { return c.hookSlots_[hook]; });
  needsCompact_ = false;
}

bool World::SetActiveScene(Scene* scene) {
  if (scene == nullptr || !scene->loaded_ || scene == persistent_.get()) return false;
  active_ = scene;
  return true;
}

Scene* World::SceneByName(const std::string& name) const {
  for (const auto& scene : scenes_)
    if (scene->name_ == name) return scene.get();
  return name == persistent_->name_ ? persistent_.get() : nullptr;
}

std::vector<Scene*> World::LoadedScenes() const {
  std::vector<Scene*> loaded;
  for (const auto& scene : scenes_) loaded.push_back(scene.get());
  return loaded;
}

Scene* World::AddScene(const std::string& name) {
  scenes_.push_back(std::make_unique<Scene>(name));
  return scenes_.back().get();
}

void World::UnloadScene(Scene* scene) {
  while (!scene->roots_.empty()) DestroyGameObjectNow(scene->roots_.back().get());
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& p) { return p.get() == scene; });
  if (it == scenes_.end()) return;
  std::unique_ptr<Scene> owned = std::move(*it);
  scenes_.erase(it);
  if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

void World::MoveRoot(GameObject* root, Scene* scene) {
  std::unique_ptr<GameObject> owned = root->DetachFromOwner();
  scene->roots_.push_back(std::move(owned));
  root->SetSceneRecursive(scene);
}

const std::function<void()>* World::SceneBuilder(const std::string& name) const {
  auto it = builders_.find(name);
  return it != builders_.end() ? &it->second : nullptr;
}

void Destroy(Object* object) {
  if (World* world = World::TryCurrent()) world->QueueDestroy(object);
}

void DestroyImmediate(Object* object) {
  if (World* world = World::TryCurrent()) world->DestroyNow(object);
}

}  // namespace engine
