#include "tools/editor/le_locked_area_manager.hpp"

#include <algorithm>

namespace Velmora::LevelEditor {

void LE_LockedAreaManager::RemoveLockedArea(const std::shared_ptr<LockedAreaContent>& area) {
  std::erase(areas_, area);
}

std::optional<LockedAreaList> LE_LockedAreaManager::GetLockedAreas() const {
  if (areas_.empty()) return std::nullopt;
  return areas_;
}

}  // namespace Velmora::LevelEditor
