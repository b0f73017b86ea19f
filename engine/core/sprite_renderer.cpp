/*
 * Keeps the process-wide list of sorting layers, where a name's index is its drawing position.
 * Sorting stores only the checked name and looks the position up on each request, so a layer
 * dropped by Reset then reads as -1.
 */
#include "engine/core/sprite_renderer.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace engine {
namespace {

std::vector<std::string>& Layers() {
  static std::vector<std::string> layers{SortingLayers::kDefault, "Car", "Top"};
  return layers;
}

}  // namespace

void SortingLayers::Add(const std::string& name) {
  // A duplicate would never be found, since Value stops at the first match.
  if (name.empty() || Exists(name)) return;
  Layers().push_back(name);
}

bool SortingLayers::Exists(const std::string& name) { return Value(name) >= 0; }

int SortingLayers::Value(const std::string& name) {
  const auto& layers = Layers();
  const auto found = std::find(layers.begin(), layers.end(), name);
  return found == layers.end() ? -1 : static_cast<int>(found - layers.begin());
}

std::vector<std::string> SortingLayers::Names() { return Layers(); }

void SortingLayers::Reset() { Layers() = {kDefault, "Car", "Top"}; }

void Sorting::SetSortingLayerName(const std::string& name) {
  if (!SortingLayers::Exists(name)) {
    Log::Error("Unknown sorting layer \"" + name + "\"; using \"" + SortingLayers::kDefault + "\"");
    layer_ = SortingLayers::kDefault;
    return;
  }
  layer_ = name;
}

}  // namespace engine
