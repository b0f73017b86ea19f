/*
 * Turns a step between two points into a facing, and a neighbour direction into a grid offset,
 * with a fallback answer for input that fits no case.
 */
#include "game/gameplay/car_direction.hpp"

#include <cmath>

namespace Velmora::Gameplay::VelmoraExtensions {

CarDirection GetCarDirection(engine::Vector3 current, std::optional<engine::Vector3> next) {
  if (!next) return CarDirection::Down;
  const float dx = next->x - current.x;
  const float dy = next->y - current.y;
  // An axis wins only when it is longer by more than 0.1; otherwise the sign of dy decides. A step
  // of (1.05, 1) differs by 0.05 and gives Up, and so does a step of zero length.
  if (std::abs(dx) > std::abs(dy) + 0.1f) return dx > 0 ? CarDirection::Right : CarDirection::Left;
  if (std::abs(dy) > std::abs(dx) + 0.1f) return dy > 0 ? CarDirection::Up : CarDirection::Down;
  return dy >= 0 ? CarDirection::Up : CarDirection::Down;
}

CellPosition GetDirectionVector(CellDirection direction) {
  switch (direction) {
    case CellDirection::TopLeft: return CellPosition::TopLeft();
    case CellDirection::Top: return CellPosition::Up();
    case CellDirection::TopRight: return CellPosition::TopRight();
    case CellDirection::Right: return CellPosition::Right();
    case CellDirection::BottomRight: return CellPosition::BottomRight();
    case CellDirection::Bottom: return CellPosition::Down();
    case CellDirection::BottomLeft: return CellPosition::BottomLeft();
    case CellDirection::Left: return CellPosition::Left();
  }
  // Reached only by a value that is none of the enumerators, such as a cast integer.
  return {0, 0};
}

}  // namespace Velmora::Gameplay::VelmoraExtensions
