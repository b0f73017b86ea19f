/*
 * Turns a locked area's cell lists into fence and door images on the editor grid. The handler
 * resolves positions to grid cells first, then decides walls from the collected set, and turns
 * exit sides into doors last. A cell's component only switches and re-sprites its own side images,
 * so which side is open, fenced or a door is decided in the handler. The collected set is static
 * and shared by all callers, and a new drawing replaces it.
 */
#include "tools/editor/le_locked_area_visual.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "tools/editor/le_cell.hpp"
#include "tools/editor/le_grid_manager.hpp"

namespace Velmora::LevelEditor {

namespace {

constexpr ContentDirection kSides[] = {ContentDirection::Up, ContentDirection::Down, ContentDirection::Left,
                                       ContentDirection::Right};

CellPosition Step(ContentDirection side) {
  switch (side) {
    case ContentDirection::Up: return CellPosition::Up();
    case ContentDirection::Down: return CellPosition::Down();
    case ContentDirection::Left: return CellPosition::Left();
    case ContentDirection::Right: return CellPosition::Right();
  }
  return CellPosition::Default();
}

// Null when there is no grid or the position lies outside it, so callers skip such positions
// instead of failing.
LE_Cell* GridCell(CellPosition position) {
  LE_GridManager* grid = LE_GridManager::Instance();
  LE_Cell* cell = nullptr;
  return grid != nullptr && grid->TryGetCell(position.X, position.Y, cell) ? cell : nullptr;
}

template <class Apply>
void ForEachCell(const std::vector<CellPosition>* positions, Apply apply) {
  if (positions == nullptr) return;
  for (const CellPosition& position : *positions)
    if (LE_Cell* cell = GridCell(position)) apply(*cell);
}

}  // namespace

engine::Image* LE_LockedAreaVisual::Side(ContentDirection side) const {
  switch (side) {
    case ContentDirection::Up: return upWall;
    case ContentDirection::Down: return downWall;
    case ContentDirection::Left: return leftWall;
    case ContentDirection::Right: return rightWall;
  }
  return nullptr;
}

void LE_LockedAreaVisual::SetActiveAll(bool active) {
  for (const ContentDirection side : kSides)
    if (engine::Image* image = Side(side)) image->gameObject().SetActive(active);
}

void LE_LockedAreaVisual::SetWalls(ContentDirection side) {
  engine::Image* image = Side(side);
  if (image == nullptr) return;
  // The up and down edges run across the cell and take the horizontal sprite; left and right take
  // the vertical one.
  const bool across = side == ContentDirection::Up || side == ContentDirection::Down;
  image->sprite = across ? wallHorizontalSprite : wallVerticalSprite;
  image->gameObject().SetActive(true);
}

void LE_LockedAreaVisual::SetDoors(ContentDirection side) {
  engine::Image* image = Side(side);
  if (image == nullptr) return;
  image->sprite = doorSprite;
  image->gameObject().SetActive(true);
}

std::string LE_LockedAreaVisual::Token() const {
  // Indexed by the enum's numeric value, not by the order of kSides, so a reordered
  // ContentDirection needs this table reordered too.
  static constexpr char kArrows[] = {'v', '<', '^', '>'};
  std::string token;
  for (const ContentDirection side : kSides) {
    const engine::Image* image = Side(side);
    if (image == nullptr || !image->gameObject().activeSelf()) continue;
    // The first visible side writes "=" once; a wall adds nothing more, while a door adds its
    // arrow.
    if (token.empty()) token = "=";
    if (image->sprite == doorSprite) token += kArrows[static_cast<int>(side)];
  }
  return token;
}

void LE_LockedAreaVisualHandler::UpdateVisuals(const LockedAreaContent& area) {
  cells_.clear();
  const LE_GridManager* grid = LE_GridManager::Instance();
  if (grid == nullptr || grid->Width() <= 0 || grid->Height() <= 0) return;
  // Needs no capture because cells_ is a static member.
  const auto contains = [](CellPosition position) {
    return std::any_of(cells_.begin(), cells_.end(), [position](const auto& entry) { return entry.first == position; });
  };
  // The whole set must be known before any wall is chosen, since a wall depends on the neighbours.
  // A position listed as both area and door is kept once.
  for (const auto* list : {&area.Area, &area.Doors})
    if (*list)
      for (const CellPosition& position : **list)
        if (LE_Cell* cell = GridCell(position); cell != nullptr && !contains(position)) cells_.emplace_back(position, cell);
  for (const auto& [position, cell] : cells_) {
    LE_LockedAreaVisual* visual = cell->LockedAreaVisual;
    if (visual == nullptr) continue;
    visual->SetActiveAll(false);
    // A side gets a wall when its neighbour is not in the set, which includes neighbours off the
    // grid. Two adjacent cells alone get six walls: three each, with the shared edge open on both.
    for (const ContentDirection side : kSides)
      if (!contains(position + Step(side))) visual->SetWalls(side);
  }
  // Runs after the walls because SetDoors replaces the sprite on the exit side; the earlier pass
  // would otherwise hide the door or draw a wall over it.
  if (area.Doors)
    for (const CellPosition& door : *area.Doors)
      if (LE_Cell* cell = GridCell(door); cell != nullptr && cell->LockedAreaVisual != nullptr)
        cell->LockedAreaVisual->SetDoors(area.ExitDirection);
}

void LE_LockedAreaVisualHandler::SetActiveHighlight(const std::vector<CellPosition>* positions, bool active) {
  ForEachCell(positions, [active](LE_Cell& cell) { cell.SetActiveHighlightImage(active); });
}

void LE_LockedAreaVisualHandler::SetHighlightColor(const std::vector<CellPosition>* positions, engine::Color color) {
  ForEachCell(positions, [color](LE_Cell& cell) { cell.SetHighlightColor(color); });
}

void LE_LockedAreaVisualHandler::SetActiveLockedAreaBorder(const std::vector<CellPosition>* positions, bool active) {
  ForEachCell(positions, [active](LE_Cell& cell) {
    if (cell.LockedAreaVisual != nullptr) cell.LockedAreaVisual->SetActiveAll(active);
  });
}

}  // namespace Velmora::LevelEditor
