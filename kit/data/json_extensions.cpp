#include "kit/data/json_extensions.hpp"

#include "engine/core/log.hpp"
#include "engine/io/files.hpp"

namespace JsonExtensions {

bool ExportJson(std::string_view jsonContent, const std::filesystem::path& path, std::string_view fileName) {
  const std::filesystem::path file = path / (std::string(fileName) + ".json");
  const engine::WriteResult result = engine::WriteFileAtomic(file, jsonContent);
  if (!result.Ok()) engine::Log::Error("Cannot export JSON: " + result.error);
  return result.Ok();
}

}  // namespace JsonExtensions
