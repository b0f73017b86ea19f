#pragma once
// GameObject: a named node of a scene: active flag, parent and children in
// sibling order, a Transform, and components. The scene owns root objects, a
// parent owns its children (as unique_ptr), and an object owns its components;
// everyone else holds raw pointers for the moment or a Handle across frames.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/transform.hpp"

namespace engine {

class Scene;

class GameObject : public Object {
 public:
  // A new object at the root of the active scene, or under `parent`.
  static GameObject* Create(std::string name = "New Game Object", GameObject* parent = nullptr);
  // The same with a RectTransform, for UI.
  static GameObject* CreateUI(std::string name, GameObject* parent = nullptr);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active) {
    if (activeSelf_ != active) ChangeActive(active);
  }

  GameObject* parent() const { return parent_; }
  // Re-parents under `parent` (nullptr: the root of this object's scene), as
  // the last sibling; keeps the world position unless told not to.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  std::size_t childCount() const { return children_.size(); }
  GameObject* GetChild(std::size_t index) const { return children_.at(index).get(); }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size()) - 1); }
  GameObject* Find(const std::string& childName) const;

  Scene* scene() const { return scene_; }
  Transform& transform() const { return *transform_; }
  RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(transform_.get()); }

  // The new component, or nullptr when its Awake destroyed it (or its object).
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    Handle<T> added(component.get());
    Attach(std::move(component));
    return added.get();
  }

  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* found = dynamic_cast<T*>(c.get()); found != nullptr && !c->destroyQueued_) return found;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->destroyQueued_) found.push_back(t);
    return found;
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_)
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_)
      if (T* found = o->GetComponent<T>()) return found;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  friend class Scene;
  GameObject(std::string name, bool ui);

  void ChangeActive(bool active);
  void Attach(std::unique_ptr<Component> component);
  std::vector<std::unique_ptr<GameObject>>& Siblings() const;
  std::unique_ptr<GameObject> DetachFromOwner();
  void SetSceneRecursive(Scene* scene);
  template <typename T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (T* t : GetComponents<T>()) found.push_back(t);
    for (const auto& child : children_) child->CollectInChildren(found, includeInactive);
  }

  std::string name_;
  bool activeSelf_ = true;
  bool destroyQueued_ = false;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::unique_ptr<Transform> transform_;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
