#pragma once
// JsonExtensions: compact JSON text of an object by the JSON library convention
// with its default options, and writing a JSON text to a file.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/json/json.hpp"

namespace JsonExtensions {

template <class T>
std::string ToJson(const T& instance) {
  return engine::json::library::ToJson(instance);
}

// Writes `jsonContent` to <path>/<fileName>.json, replacing it; a failure is
// logged as an error and gives false.
bool ExportJson(std::string_view jsonContent, const std::filesystem::path& path, std::string_view fileName);

}  // namespace JsonExtensions
