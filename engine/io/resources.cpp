#include "engine/io/resources.hpp"

#include <system_error>

#include "engine/core/log.hpp"
#include "engine/io/assets_folder.hpp"
#include "engine/io/files.hpp"
#include "engine/io/relative_path.hpp"

namespace engine {

std::filesystem::path Resources::FileOf(std::string_view path) {
  if (!IsSafeRelativePath(path)) return {};
  return AssetsFolder::Path() / "resources" / (std::string(path) + ".json");
}

bool Resources::Exists(std::string_view path) {
  const std::filesystem::path file = FileOf(path);
  std::error_code ec;
  return !file.empty() && std::filesystem::is_regular_file(file, ec);
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  const std::filesystem::path file = FileOf(path);
  if (file.empty()) {
    Log::Error("Resource path refused: '" + std::string(path) + "'");
    return std::nullopt;
  }
  ReadResult<std::string> text = ReadFileText(file);
  if (text.status == ReadStatus::Missing) {
    Log::Error("Resource not found: " + std::string(path));
    return std::nullopt;
  }
  if (!text.Ok()) {
    Log::Error("Cannot load resource " + std::string(path) + ": " + text.error);
    return std::nullopt;
  }
  return std::move(text.data);
}

}  // namespace engine
