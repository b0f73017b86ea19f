#pragma once
// Object: the base of scene objects and components; Handle<T>: a weak
// reference that reads as empty once its object has been destroyed. Handles
// never own; the scene owns game objects, a game object owns its components.

#include <memory>
#include <string>

namespace engine {

class World;

class Object {
 public:
  Object() : alive_(std::make_shared<bool>(true)) {}
  virtual ~Object() { *alive_ = false; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // False from the moment the engine destroys the object (before its memory goes).
  bool IsAlive() const { return *alive_; }
  const std::shared_ptr<bool>& AliveFlag() const { return alive_; }

 private:
  friend class World;
  void MarkDestroyed() { *alive_ = false; }
  std::shared_ptr<bool> alive_;
};

template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : object_(object), alive_(object ? object->AliveFlag() : nullptr) {}
  template <typename U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other) : Handle(other.get()) {}

  T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* object_ = nullptr;
  std::shared_ptr<bool> alive_;
};

}  // namespace engine
