/*
 * Turns area records into fence, door and pole segments and creates their pictures. Records are
 * first filtered, then the doors of all usable records are reserved, then each area gets its
 * object and fences, and poles come last, when the fences of the whole level are known. The
 * segment sets are shared by all areas and recognise an edge by its position, so the same edge
 * seen from two neighbouring cells counts once. They are not emptied at the start of a layout, so
 * Clear has to run between levels.
 */
#include "game/mechanics/locked_area_visualizer.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace Velmora::Gameplay {
namespace {

// The picture offset is separate from the segment's own position. For cell (1,1) the lower segment
// lies at (1,0.5) but its picture at (1,0.705), and the upper picture at (1,1.65). Changing an
// offset moves the picture without touching which edge is blocked.
struct LockAreaVisualConfig {
  Barrier BarrierDirection;
  CellPosition CellDirection;
  engine::Vector2 BarrierOffset;  // where the side's fence picture sits from the cell centre
};

// The sides in the order a cell's edges are laid out.
const std::array<LockAreaVisualConfig, 4>& BorderToCellMap() {
  static const std::array<LockAreaVisualConfig, 4> map = {{
      {Barrier::Right(), CellPosition::Right(), {0.5f, 0}},
      {Barrier::Down(), CellPosition::Down(), {0, -0.295f}},
      {Barrier::Up(), CellPosition::Up(), {0, 0.65f}},
      {Barrier::Left(), CellPosition::Left(), {-0.5f, 0}},
  }};
  return map;
}

// A direction that is none of the four sides throws, since no door could be placed for it.
const LockAreaVisualConfig& SideOf(ContentDirection direction) {
  for (const auto& side : BorderToCellMap())
    if (side.BarrierDirection.PlacementPosition == direction) return side;
  throw std::out_of_range("direction");
}

// Moves the side's segment from the origin to the cell. Right of (0,1) and left of (1,1) both give
// (0.5,1), which is how neighbours find their common edge; the blocked movement still runs from
// the given cell outwards.
Barrier SegmentAt(CellPosition cell, const LockAreaVisualConfig& side) {
  Barrier segment = side.BarrierDirection;
  segment.X += static_cast<float>(cell.X);
  segment.Y += static_cast<float>(cell.Y);
  segment.BlockedMovement = PathFinding::BlockedMovement(cell, cell + side.CellDirection);
  return segment;
}

}  // namespace

// Logs the reason for each refusal. A door cell outside the area is logged but does not refuse the
// record by itself; that happens when no door cell is left.
bool LockedAreaVisualizer::CanLayOut(const LockedAreaContent* content) const {
  if (content == nullptr || !content->Area || content->Area->empty()) {
    engine::Log::Error("locked area content is null or empty, skipping visualization.");
    return false;
  }
  // Without a board test in the context this check is left out. With one, it also keeps extreme
  // coordinates away from the later neighbour sums: stepping right from x 2147483647 would
  // overflow.
  if (context.IsOnBoard) {
    for (const CellPosition& cell : *content->Area) {
      if (context.IsOnBoard(cell)) continue;
      engine::Log::Error("locked area cell " + cell.ToString() + " is off the board, skipping visualization.");
      return false;
    }
  }
  if (content->Doors)
    for (const CellPosition& door : *content->Doors)
      if (std::find(content->Area->begin(), content->Area->end(), door) == content->Area->end())
        engine::Log::Error("locked area door " + door.ToString() + " is not inside the area, skipping it.");
  // Fenced in without a door, its cars could never leave.
  if (LockedArea::DoorCells(*content).empty()) {
    engine::Log::Error("locked area content doors is null or empty, skipping visualization.");
    return false;
  }
  return true;
}

void LockedAreaVisualizer::VisualizeAreas(const LockedAreaList& contents,
                                          std::vector<engine::Handle<LockedArea>>& areas) {
  // Points into the caller's list, which must stay unchanged until the layout is finished.
  std::vector<const std::shared_ptr<LockedAreaContent>*> usable;
  for (const auto& content : contents)
    if (CanLayOut(content.get())) usable.push_back(&content);

  // Every door is reserved before any fence is laid, so a neighbour's fence
  // never covers it.
  for (const auto* content : usable) {
    const LockAreaVisualConfig& exit = SideOf((*content)->ExitDirection);
    for (const CellPosition& door : LockedArea::DoorCells(**content)) doors.insert(SegmentAt(door, exit));
  }

  for (const auto* content : usable) {
    const auto& area = context.Config.LockedAreaTemplate;
    // Without a template a bare object with the component is made, so the area still blocks and
    // counts.
    LockedArea* made = area ? engine::Instantiate(area, context.HolderObject)
                            : engine::GameObject::Create("LockedArea", context.HolderObject)->AddComponent<LockedArea>();
    made->Init(*content);
    areas.emplace_back(made);
    GenerateBarriers(**content, *made);
  }
  // Runs once for the whole level, because a fence run may continue into the next area's fence;
  // poles made per area would appear in the middle of such a run.
  GeneratePole(context.HolderObject);
}

void LockedAreaVisualizer::GenerateBarriers(const LockedAreaContent& content, LockedArea& area) {
  const std::unordered_set<CellPosition> cells(content.Area->begin(), content.Area->end());
  const std::vector<CellPosition> doorCells = LockedArea::DoorCells(content);
  std::unordered_set<Barrier> checked;
  // Kept apart from the checked set, which may already hold a door edge seen from the cell beyond
  // it. It also keeps a cell listed twice from adding its door edge twice.
  std::unordered_set<Barrier> doorSegments;  // this area's
  for (const CellPosition& cell : *content.Area) {
    const bool isDoorCell = std::find(doorCells.begin(), doorCells.end(), cell) != doorCells.end();
    for (const LockAreaVisualConfig& side : BorderToCellMap()) {
      const Barrier segment = SegmentAt(cell, side);
      const ContentDirection direction = side.BarrierDirection.PlacementPosition;
      // The door goes first: the same edge may have been looked at from the
      // cell beyond it when that cell is inside the area too.
      if (isDoorCell && direction == content.ExitDirection) {
        if (doorSegments.insert(segment).second) area.AddDoorBlockMovement(segment.BlockedMovement);
        checked.insert(segment);
        continue;
      }
      if (!checked.insert(segment).second) continue;
      // No fence goes between two cells of the area, where an earlier area has already laid one,
      // or over any area's door. With areas at (1,1) and (1,2), the upper one's door at (1,1.5)
      // stays free although it is the lower one's top edge.
      if (cells.contains(cell + side.CellDirection) || barriers.contains(segment) || doors.contains(segment)) continue;
      InstantiateBorderVisual(direction,
                              {static_cast<float>(cell.X) + side.BarrierOffset.x,
                               static_cast<float>(cell.Y) + side.BarrierOffset.y, 0},
                              &area.gameObject());
      // Recorded even if no picture was made, since the path search and the poles work from this
      // set and not from the pictures.
      barriers.insert(segment);
    }
  }
}

void LockedAreaVisualizer::InstantiateBorderVisual(ContentDirection side, engine::Vector3 localPosition,
                                                   engine::GameObject* parent) {
  const engine::Template<engine::SpriteRenderer>* picture = nullptr;
  switch (side) {
    case ContentDirection::Up:
    case ContentDirection::Down: picture = &context.Config.BarrierHorizontalTemplate; break;
    case ContentDirection::Left:
    case ContentDirection::Right: picture = &context.Config.BarrierVerticalTemplate; break;
    default: throw std::out_of_range("direction");
  }
  if (!*picture) return;
  engine::Instantiate(*picture, parent)->transform().localPosition = localPosition;
}

void LockedAreaVisualizer::GeneratePole(engine::GameObject* parent) {
  if (barriers.empty()) {
    engine::Log::Error("Barriers must be set before generating poles.");
    return;
  }
  // The set has no fixed order, so sorting by row and then column makes the poles come out in the
  // same order for the same level.
  std::vector<Barrier> sorted(barriers.begin(), barriers.end());
  std::sort(sorted.begin(), sorted.end(), [](const Barrier& a, const Barrier& b) {
    return a.Y != b.Y ? a.Y < b.Y : a.X < b.X;
  });
  std::unordered_set<Pole> visited;
  for (const Barrier& segment : sorted) {
    const bool alongRow = segment.PlacementPosition == ContentDirection::Up ||
                          segment.PlacementPosition == ContentDirection::Down;
    // Each end of the segment with the segment that would continue it.
    const std::array<std::pair<Pole, Barrier>, 2> ends =
        alongRow ? std::array<std::pair<Pole, Barrier>, 2>{{{{segment.X - 0.5f, segment.Y}, {segment.X - 1, segment.Y}},
                                                            {{segment.X + 0.5f, segment.Y}, {segment.X + 1, segment.Y}}}}
                 : std::array<std::pair<Pole, Barrier>, 2>{{{{segment.X, segment.Y + 0.5f}, {segment.X, segment.Y + 1}},
                                                            {{segment.X, segment.Y - 0.5f}, {segment.X, segment.Y - 1}}}};
    for (const auto& [pole, next] : ends) {
      // A pole stands where the straight run stops. Fences at (0.5,1) and (0.5,2) get poles at
      // (0.5,0.5) and (0.5,2.5) but none at (0.5,1.5), where one continues the other. Doors are
      // not in the set, so a run also ends beside a door. At a corner both fences reach the same
      // point, and the visited set keeps it to one pole.
      if (visited.contains(pole) || barriers.contains(next)) continue;
      visited.insert(pole);
      poles.push_back(pole);
      if (!context.Config.PoleTemplate) continue;
      engine::SpriteRenderer* made = engine::Instantiate(context.Config.PoleTemplate, parent);
      made->transform().localPosition = {pole.GetWorldPosition().x, pole.GetWorldPosition().y, 0};
      poleVisualGo.emplace_back(&made->gameObject());
    }
  }
}

// The edges come in no particular order, and a fence shared by two areas appears once, with the
// movement seen from the area that laid it.
std::vector<PathFinding::BlockedMovement> LockedAreaVisualizer::GetBarrierBlockedMovements() const {
  std::vector<PathFinding::BlockedMovement> edges;
  edges.reserve(barriers.size());
  for (const Barrier& segment : barriers) edges.push_back(segment.BlockedMovement);
  return edges;
}

void LockedAreaVisualizer::Clear() {
  for (const auto& pole : poleVisualGo)
    if (pole) engine::Destroy(pole.get());
  poleVisualGo.clear();
  poles.clear();
  barriers.clear();
  doors.clear();
}

}  // namespace Velmora::Gameplay
