#pragma once
// Templates stand for authored prefabs: a named factory that builds a fresh
// object (with its components and children) under a parent. Instantiate names
// the copy "<name>(Clone)", as authored copies are named on a device.
// Templates::Register keeps named factories for code that finds them by name.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"

namespace engine {

template <typename T>
struct Template {
  std::string name;
  std::function<T*(GameObject* parent)> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

template <typename T>
T* Instantiate(const Template<T>& original, GameObject* parent = nullptr) {
  T* copy = original.build(parent);
  if (copy != nullptr) copy->gameObject().SetName(original.name + "(Clone)");
  return copy;
}

// A template whose object carries one component T made by its constructor.
template <typename T, typename... Args>
Template<T> MakeTemplate(std::string name, Args... args) {
  return Template<T>{name, [name, args...](GameObject* parent) {
                       return GameObject::Create(name, parent)->AddComponent<T>(args...);
                     }};
}

class Templates {
 public:
  static void Register(const std::string& name, std::function<GameObject*(GameObject* parent)> build);
  static bool Has(const std::string& name);
  // The registered names starting with `prefix` (a resource folder), sorted.
  static std::vector<std::string> NamesUnder(const std::string& prefix);
  // nullptr (and a logged error) when no template has that name.
  static GameObject* Instantiate(const std::string& name, GameObject* parent = nullptr);
  static void Clear();
};

}  // namespace engine
