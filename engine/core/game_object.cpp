/*
 * Maintains the object tree: creating nodes, moving them between owners, ordering siblings and
 * reporting changes to the World. Each node sits in exactly one owning list, its parent's children
 * or its scene's roots, and Siblings picks which from parent_. Moves take the owning pointer out
 * of one list and put it in another, so raw pointers to the node stay valid. Activity depends on
 * the ancestors too, so it is sampled before a change and passed to the World afterwards for
 * comparison.
 */
#include "engine/core/game_object.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace engine {

GameObject::GameObject(std::string name, bool ui) : name_(std::move(name)) {
  if (ui)
    transform_ = std::make_unique<RectTransform>(*this);
  else
    transform_ = std::make_unique<Transform>(*this);
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  // Uses new directly because the constructor is private and make_unique cannot reach it.
  return World::Current().AdoptNew(std::unique_ptr<GameObject>(new GameObject(std::move(name), false)), parent);
}

GameObject* GameObject::CreateUI(std::string name, GameObject* parent) {
  return World::Current().AdoptNew(std::unique_ptr<GameObject>(new GameObject(std::move(name), true)), parent);
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void GameObject::ChangeActive(bool active) {
  const bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  World::Current().OnActiveChanged(*this, wasActive);
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
  return parent_ != nullptr ? parent_->children_ : scene_->roots_;
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
  auto& siblings = Siblings();
  // Searched from both ends at once: a pool hands out its holder's last
  // child, and a board gives its cells back in the order it took them.
  auto front = siblings.begin();
  auto back = siblings.end();
  while (front->get() != this && (--back)->get() != this) ++front;
  const auto it = front->get() == this ? front : back;
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  return self;
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  // Same parent: only the order changes, and the transform is left as it is.
  if (parent == parent_) {
    SetAsLastSibling();
    return;
  }
  // The walk starts at the new parent itself, so parenting an object to itself is refused as well.
  // A cycle would make the parent walks endless.
  for (const GameObject* o = parent; o != nullptr; o = o->parent_) {
    if (o == this) {
      Log::Error("Cannot parent " + name_ + " under its own descendant " + parent->name_);
      return;
    }
  }
  // World values must be read while the old parent still applies.
  const Vector3 worldPosition = transform_->position();
  const Vector3 worldScale = transform_->lossyScale();
  const float worldRotation = transform_->rotationZ();
  const bool wasActive = activeInHierarchy();

  // Must come before parent_ changes, since the detach finds the old list through it.
  std::unique_ptr<GameObject> self = DetachFromOwner();
  parent_ = parent;
  if (parent != nullptr) {
    parent->children_.push_back(std::move(self));
    SetSceneRecursive(parent->scene_);
  } else {
    scene_->roots_.push_back(std::move(self));
  }

  if (worldPositionStays) {
    transform_->SetPosition(worldPosition);
    transform_->SetRotationZ(worldRotation);
    const Vector3 parentScale = parent != nullptr ? parent->transform_->lossyScale() : Vector3::one();
    // Local scale is world scale over parent scale: 2 under a parent of 4 gives 0.5. A zero parent
    // scale cannot be divided by, so the world value is kept.
    auto safe = [](float n, float d) { return d != 0 ? n / d : n; };
    transform_->localScale = {safe(worldScale.x, parentScale.x), safe(worldScale.y, parentScale.y),
                              safe(worldScale.z, parentScale.z)};
  }
  World::Current().OnActiveChanged(*this, wasActive);
}

int GameObject::GetSiblingIndex() const {
  const auto& siblings = Siblings();
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  const int count = static_cast<int>(siblings.size());
  // The index is the final place, counted with this object taken out. Of three siblings, index 5
  // becomes 2, which is the end of the two that remain after the detach.
  index = std::clamp(index, 0, count - 1);
  std::unique_ptr<GameObject> self = DetachFromOwner();
  siblings.insert(siblings.begin() + index, std::move(self));
}

GameObject* GameObject::Find(const std::string& childName) const {
  for (const auto& child : children_)
    if (child->name_ == childName) return child.get();
  return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  // Kept because the move below empties the unique_ptr. The owner is set before the World hears of
  // the component, so gameObject() works in whatever it calls.
  Component* raw = component.get();
  raw->owner_ = this;
  components_.push_back(std::move(component));
  World::Current().OnComponentAdded(raw);
}

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  World::Current().OnEnabledChanged(*this);
}

}  // namespace engine
