#pragma once
// LE_LockedAreaVisual: the four side images of one grid cell that draw a
// locked area's fence (a wall sprite) and its doors (a door sprite on the
// exit side). LE_LockedAreaVisualHandler draws one area over the grid: the
// fence along the outer edge of its area and door cells together, each door
// cell's door on the area's exit side, and the highlight of its cells.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/ui/graphics.hpp"
#include "game/level/map_item.hpp"

namespace Velmora::LevelEditor {

class LE_Cell;

class LE_LockedAreaVisual : public engine::Component {
 public:
  std::string wallHorizontalSprite = "le_fence_horizontal";
  std::string wallVerticalSprite = "le_fence_vertical";
  std::string doorSprite = "le_door";
  engine::Image* upWall = nullptr;
  engine::Image* downWall = nullptr;
  engine::Image* leftWall = nullptr;
  engine::Image* rightWall = nullptr;

  void SetActiveAll(bool active);
  void SetWalls(ContentDirection side);
  void SetDoors(ContentDirection side);
  // "=" while a fence shows, with the arrow of a door's side ("=v"); "" for none.
  std::string Token() const;

 private:
  engine::Image* Side(ContentDirection side) const;
};

class LE_LockedAreaVisualHandler {
 public:
  static void UpdateVisuals(const LockedAreaContent& area);
  static void SetActiveHighlight(const std::vector<CellPosition>* positions, bool active);
  static void SetHighlightColor(const std::vector<CellPosition>* positions, engine::Color color);
  static void SetActiveLockedAreaBorder(const std::vector<CellPosition>* positions, bool active);

 private:
  // The cells of the area drawn last, in area then door order, each once.
  static inline std::vector<std::pair<CellPosition, LE_Cell*>> cells_;
};

}  // namespace Velmora::LevelEditor
