/*
 * Keeps a process-wide map from names to builder functions and makes named copies from it. The
 * map's sorted order is what lets NamesUnder read one contiguous run.
 */
#include "engine/core/template.hpp"

#include <map>

#include "engine/core/log.hpp"

namespace engine {
namespace {
std::map<std::string, std::function<GameObject*(GameObject*)>>& Registry() {
  static std::map<std::string, std::function<GameObject*(GameObject*)>> registry;
  return registry;
}
}  // namespace

void Templates::Register(const std::string& name, std::function<GameObject*(GameObject*)> build) {
  // Registering a name again replaces its builder.
  Registry()[name] = std::move(build);
}

bool Templates::Has(const std::string& name) { return Registry().count(name) != 0; }

std::vector<std::string> Templates::NamesUnder(const std::string& prefix) {
  std::vector<std::string> names;
  // Starts at the first name not less than the prefix and stops at the first mismatch: for "ui/"
  // among "car", "ui/a", "ui/b", "zoo" it visits "ui/a" to "zoo".
  for (auto it = Registry().lower_bound(prefix); it != Registry().end() && it->first.starts_with(prefix); ++it)
    names.push_back(it->first);
  return names;
}

GameObject* Templates::Instantiate(const std::string& name, GameObject* parent) {
  auto it = Registry().find(name);
  if (it == Registry().end()) {
    Log::Error("No template named " + name);
    return nullptr;
  }
  GameObject* copy = it->second(parent);
  if (copy != nullptr) copy->SetName(name + "(Clone)");
  return copy;
}

void Templates::Clear() { Registry().clear(); }

}  // namespace engine
