#pragma once
// LineRenderer: a line drawn through points in world space, headless: its
// widths at the start and the end and its points are kept for the game to set
// and tests to read. Nothing is drawn. Owned by its GameObject as usual.
// Leaves out: materials, colour gradients, corner and cap vertices, local space.

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

class LineRenderer : public Component {
 public:
  float startWidth = 1;
  float endWidth = 1;

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // The line goes through these points, in order.
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
  Vector3 GetPosition(int index) const { return positions_.at(static_cast<std::size_t>(index)); }
  const std::vector<Vector3>& Positions() const { return positions_; }

 private:
  std::vector<Vector3> positions_;
};

}  // namespace engine
