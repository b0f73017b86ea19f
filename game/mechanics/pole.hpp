#pragma once
// Pole: a post at an end point of a fence run. Two poles at the same point
// are the same pole; the picture stands a little above the point.

#include <cstddef>
#include <functional>

#include "engine/core/math.hpp"

namespace Velmora::Gameplay {

struct Pole {
  float X = 0;
  float Y = 0;
  engine::Vector2 Offset{0, 0.15f};

  engine::Vector2 GetPosition() const { return {X, Y}; }
  engine::Vector2 GetWorldPosition() const { return GetPosition() + Offset; }
  bool operator==(const Pole& other) const { return X == other.X && Y == other.Y; }
};

}  // namespace Velmora::Gameplay

template <>
struct std::hash<Velmora::Gameplay::Pole> {
  std::size_t operator()(const Velmora::Gameplay::Pole& pole) const noexcept {
    return std::hash<float>()(pole.X) * 31 ^ std::hash<float>()(pole.Y);
  }
};
