#pragma once
// The one config loader. A configuration asset is a JSON resource
// ("<assets>/resources/<path>.json") read over the record's code defaults
// (fields the text leaves out keep them), through the reader's gate: a field
// out of its declared range or of the wrong type is logged and keeps its code
// default.
//
// LoadConfigResource gives the caller its own copy; a missing resource, or
// one that does not read, is logged and gives nothing.
//
// LoadSharedConfig gives the one live instance of the config at a path: the
// first load reads the resource, and while any holder keeps a pointer every
// later load of that path (as that type) gives the same object, so a change
// made through one holder, such as the remote values at start-up, is what
// every reader sees. The pointer is the holder's handle: dropping it
// releases, and once every holder has let go the next load reads the
// authored values again. A missing or unreadable resource is logged and gives
// the code defaults, shared the same way. The instances live with the running
// engine: a new engine starts afresh. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/log.hpp"
#include "engine/io/resources.hpp"
#include "engine/json/json.hpp"

namespace engine {

// Reads the resource into `config` in place (records that neither copy nor
// move load this way); false, logged, leaves `config` part-read for the caller
// to drop. `owner` starts the error line:
// "[AdsConfig] Config/AdsConfig does not read: …".
template <class T>
bool ReadConfigResource(std::string_view path, std::string_view owner, T& config) {
  const std::optional<std::string> text = Resources::LoadText(path);
  if (!text) return false;
  try {
    json::utility::OverwriteConfig(*text, config, std::string(path));
    return true;
  } catch (const json::JsonError& error) {
    Log::Error("[" + std::string(owner) + "] " + std::string(path) + " does not read: " + error.what());
    return false;
  }
}

template <class T>
std::optional<T> LoadConfigResource(std::string_view path, std::string_view owner) {
  T config;
  if (!ReadConfigResource(path, owner, config)) return std::nullopt;
  return config;
}

namespace detail {
// The live instance of (type, path), or null once every holder let it go.
std::shared_ptr<void> FindSharedConfig(std::type_index type, std::string_view path);
void RememberSharedConfig(std::type_index type, std::string_view path, const std::shared_ptr<void>& config);
}  // namespace detail

template <class T>
std::shared_ptr<T> LoadSharedConfig(std::string_view path, std::string_view owner) {
  if (std::shared_ptr<void> live = detail::FindSharedConfig(typeid(T), path)) return std::static_pointer_cast<T>(live);
  auto config = std::make_shared<T>();
  if (!ReadConfigResource(path, owner, *config)) config = std::make_shared<T>();
  detail::RememberSharedConfig(typeid(T), path, config);
  return config;
}

}  // namespace engine
