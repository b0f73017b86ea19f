/*
 * Gives the level code a small value type for grid cells that can also serve as a key in unordered
 * containers. Neighbours are found by adding one of the unit offsets to a position. Nothing here
 * checks bounds, so (0,0) plus Left() is (-1,0), and the caller must test the result against the
 * grid.
 */
#pragma once
// A position on the level grid: X is the column, Y the row (0 is the exit row).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/json/fields.hpp"

namespace Velmora {

struct CellPosition {
  int X = 0;
  int Y = 0;

  constexpr CellPosition() = default;
  constexpr CellPosition(int x, int y) : X(x), Y(y) {}

  static constexpr CellPosition Default() { return {0, 0}; }
  static constexpr CellPosition Left() { return {-1, 0}; }
  static constexpr CellPosition Right() { return {1, 0}; }
  static constexpr CellPosition Up() { return {0, 1}; }
  static constexpr CellPosition Down() { return {0, -1}; }
  static constexpr CellPosition TopLeft() { return {-1, 1}; }
  static constexpr CellPosition TopRight() { return {1, 1}; }
  static constexpr CellPosition BottomLeft() { return {-1, -1}; }
  static constexpr CellPosition BottomRight() { return {1, -1}; }

  constexpr CellPosition operator+(CellPosition other) const { return {X + other.X, Y + other.Y}; }
  constexpr CellPosition operator-(CellPosition other) const { return {X - other.X, Y - other.Y}; }
  constexpr bool operator==(const CellPosition&) const = default;

  // X XOR (Y << 2) on 32-bit integers.
  constexpr std::int32_t Hash() const {
    // Shifting as unsigned keeps negative rows well defined. (3,5) gives 3 XOR 20 = 23. Different
    // cells may collide, as (4,0) and (0,1) both give 4, so equality has to settle a match.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(X) ^ (static_cast<std::uint32_t>(Y) << 2));
  }
  // "(3,5)"
  std::string ToString() const {
    std::string text(1, '(');
    text += std::to_string(X);
    text += ',';
    text += std::to_string(Y);
    text += ')';
    return text;
  }
};
VELMORA_FIELDS(CellPosition, X, Y)

}  // namespace Velmora

template <>
struct std::hash<Velmora::CellPosition> {
  std::size_t operator()(const Velmora::CellPosition& position) const noexcept {
    // Passing through uint32 stops a negative hash from being sign-extended: -4 becomes 4294967292
    // on 64-bit too.
    return static_cast<std::size_t>(static_cast<std::uint32_t>(position.Hash()));
  }
};
