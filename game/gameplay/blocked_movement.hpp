#pragma once
// One closed edge between two neighbouring cells. Its id packs both cells in
// a fixed order, so it does not depend on the direction of travel.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "game/level/cell_position.hpp"

namespace Velmora::Gameplay::PathFinding {

struct BlockedMovement {
  CellPosition Position1;
  CellPosition Position2;
  std::int64_t MovementId = 0;

  BlockedMovement(CellPosition pos1, CellPosition pos2)
      : Position1(pos1), Position2(pos2), MovementId(GenerateMovementId(pos1, pos2)) {}

  // The lower cell (by X, then Y) in the high 32 bits, the other below; each
  // coordinate offset by 32768 into 16 bits, so edges off the board pack too.
  static constexpr std::int64_t GenerateMovementId(CellPosition from, CellPosition to) {
    const bool fromFirst = from.X < to.X || (from.X == to.X && from.Y < to.Y);
    const CellPosition p = fromFirst ? from : to;
    const CellPosition q = fromFirst ? to : from;
    auto pack = [](int value) { return static_cast<std::uint64_t>(static_cast<std::uint16_t>(value + 32768)); };
    return static_cast<std::int64_t>(pack(p.X) << 48 | pack(p.Y) << 32 | pack(q.X) << 16 | pack(q.Y));
  }

  bool operator==(const BlockedMovement& other) const { return MovementId == other.MovementId; }
  // "[{id}] : {pos1} - {pos2} "
  std::string ToString() const {
    return "[" + std::to_string(MovementId) + "] : " + Position1.ToString() + " - " + Position2.ToString() + " ";
  }
};

}  // namespace Velmora::Gameplay::PathFinding

template <>
struct std::hash<Velmora::Gameplay::PathFinding::BlockedMovement> {
  std::size_t operator()(const Velmora::Gameplay::PathFinding::BlockedMovement& edge) const noexcept {
    const auto id = static_cast<std::uint64_t>(edge.MovementId);
    return static_cast<std::size_t>(static_cast<std::uint32_t>(id) ^ static_cast<std::uint32_t>(id >> 32));
  }
};
