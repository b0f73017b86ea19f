#pragma once
// A car's place in the parking flow, its facing, and the small direction
// helpers of the board.

#include <optional>

#include "engine/core/math.hpp"
#include "game/level/cell_position.hpp"

namespace Velmora::Gameplay {

enum class CarState { Standby = 0, Moving = 1, Inserting = 2, Shifting = 3, Settled = 4, Merging = 5 };

// Down faces the exit row.
enum class CarDirection { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

// The eight neighbours of a cell, for the wall kerb mask.
enum class CellDirection {
  TopLeft = 0, Top = 1, TopRight = 2, Right = 3, BottomRight = 4, Bottom = 5, BottomLeft = 6, Left = 7,
};

namespace VelmoraExtensions {
// Facing from one point toward the next; Down when there is no next point.
CarDirection GetCarDirection(engine::Vector3 current, std::optional<engine::Vector3> next);
// The grid offset of a neighbour direction; (0, 0) outside the eight.
CellPosition GetDirectionVector(CellDirection direction);
}  // namespace VelmoraExtensions

}  // namespace Velmora::Gameplay
