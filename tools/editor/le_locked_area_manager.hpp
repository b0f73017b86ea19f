#pragma once
// LE_LockedAreaManager: the locked areas of the level being edited: the
// loaded level's area records themselves, edited in place by the locked-area
// panel, which it has rebuild its views when a level is loaded and drop them
// when the grid is cleared.

#include <memory>
#include <optional>

#include "game/level/level_data.hpp"

namespace Velmora::LevelEditor {

class LE_LockedAreaManager {
 public:
  void SetLockedArea(const std::optional<LockedAreaList>& areas);
  void ClearLockedAreas();
  // A missing area, or one already listed, is ignored.
  void AddLockedArea(std::shared_ptr<LockedAreaContent> area);
  void RemoveLockedArea(const std::shared_ptr<LockedAreaContent>& area);
  // The fences and doors of the areas holding `position` drawn again: its
  // cell view was replaced.
  void RedrawAreasAt(CellPosition position) const;
  // None when there are none.
  std::optional<LockedAreaList> GetLockedAreas() const;

 private:
  LockedAreaList areas_;
};

}  // namespace Velmora::LevelEditor
