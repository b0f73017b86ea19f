#pragma once
// LE_LockedAreaManager: the locked areas of the level being edited: the
// loaded level's area records themselves, edited in place; the locked-area
// editing adds and removes areas through it.

#include <memory>
#include <optional>

#include "game/level/level_data.hpp"

namespace Velmora::LevelEditor {

class LE_LockedAreaManager {
 public:
  void SetLockedArea(const std::optional<LockedAreaList>& areas) { areas_ = areas.value_or(LockedAreaList{}); }
  void ClearLockedAreas() { areas_.clear(); }
  void AddLockedArea(std::shared_ptr<LockedAreaContent> area) { areas_.push_back(std::move(area)); }
  void RemoveLockedArea(const std::shared_ptr<LockedAreaContent>& area);
  // None when there are none.
  std::optional<LockedAreaList> GetLockedAreas() const;

 private:
  LockedAreaList areas_;
};

}  // namespace Velmora::LevelEditor
