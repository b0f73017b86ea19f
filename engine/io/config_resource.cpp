/*
 * Keeps a table from type and path to the live config, held by weak pointers so that the table
 * itself keeps no config alive.
 */
#include "engine/io/config_resource.hpp"

#include <map>
#include <utility>

#include "engine/tasks/main_queue.hpp"

namespace engine::detail {
namespace {

using Key = std::pair<std::type_index, std::string>;

// The instances live with the running engine: a new engine starts afresh.
std::map<Key, std::weak_ptr<void>>& Live() {
  static std::map<Key, std::weak_ptr<void>> live;
  static std::weak_ptr<MainQueue> owner;
  const std::shared_ptr<MainQueue> current = MainQueue::Current();
  // A destroyed owner locks to null, so a new queue differs from it even at the same address, and
  // the old entries go.
  if (current != owner.lock()) {
    live.clear();
    owner = current;
  }
  return live;
}

}  // namespace

std::shared_ptr<void> FindSharedConfig(std::type_index type, std::string_view path) {
  auto& live = Live();
  const auto found = live.find({type, std::string(path)});
  if (found == live.end()) return nullptr;
  std::shared_ptr<void> config = found->second.lock();
  // An expired entry is erased by the lookup that meets it.
  if (!config) live.erase(found);
  return config;
}

void RememberSharedConfig(std::type_index type, std::string_view path, const std::shared_ptr<void>& config) {
  Live()[{type, std::string(path)}] = config;
}

}  // namespace engine::detail
