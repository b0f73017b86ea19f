#include "engine/io/relative_path.hpp"

#include <algorithm>

namespace engine {

bool IsSafeRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  if (path.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

bool IsSafeFileName(std::string_view name) {
  return name.find('/') == std::string_view::npos && IsSafeRelativePath(name);
}

}  // namespace engine
