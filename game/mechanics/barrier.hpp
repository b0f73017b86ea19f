#pragma once
// Barrier: one fence or door segment on a side of a cell, at the midpoint of
// that cell edge in board coordinates (a cell (x, y) spans x ± 0.5, y ± 0.5),
// with the edge it closes for the path search. Two segments at the same
// point are the same segment, whichever cell they were laid from.

#include <cstddef>
#include <functional>

#include "game/gameplay/blocked_movement.hpp"
#include "game/level/cell_position.hpp"
#include "game/level/level_enums.hpp"

namespace Velmora::Gameplay {

struct Barrier {
  float X = 0;
  float Y = 0;
  ContentDirection PlacementPosition = ContentDirection::Down;
  PathFinding::BlockedMovement BlockedMovement{{0, 0}, {0, 0}};

  // The offsets of a side's midpoint from the cell centre.
  static Barrier Left() { return {-0.5f, 0, ContentDirection::Left}; }
  static Barrier Right() { return {0.5f, 0, ContentDirection::Right}; }
  static Barrier Up() { return {0, 0.5f, ContentDirection::Up}; }
  static Barrier Down() { return {0, -0.5f, ContentDirection::Down}; }

  bool operator==(const Barrier& other) const { return X == other.X && Y == other.Y; }
};

}  // namespace Velmora::Gameplay

template <>
struct std::hash<Velmora::Gameplay::Barrier> {
  std::size_t operator()(const Velmora::Gameplay::Barrier& barrier) const noexcept {
    return std::hash<float>()(barrier.X) * 31 ^ std::hash<float>()(barrier.Y);
  }
};
