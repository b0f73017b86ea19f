#pragma once
// LoadConfigResource: a configuration asset read from a JSON resource over the
// record's code defaults (fields the text leaves out keep them). A missing
// resource, or one that does not read, is logged and gives nothing.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/io/resources.hpp"
#include "engine/json/json.hpp"

namespace engine {

// `owner` starts the error line: "[AdsConfig] Config/AdsConfig does not read: …".
template <class T>
std::optional<T> LoadConfigResource(std::string_view path, std::string_view owner) {
  const std::optional<std::string> text = Resources::LoadText(path);
  if (!text) return std::nullopt;
  try {
    T config;
    json::utility::FromJsonOverwrite(*text, config);
    return config;
  } catch (const json::JsonError& error) {
    Log::Error("[" + std::string(owner) + "] " + std::string(path) + " does not read: " + error.what());
    return std::nullopt;
  }
}

}  // namespace engine
