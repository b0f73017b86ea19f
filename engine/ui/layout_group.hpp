#pragma once
// Layout groups: lay out the active children of their object in sibling order.
//   HorizontalLayoutGroup / VerticalLayoutGroup  one after the other, left to
//       right or top to bottom, `spacing` apart, from `padding`
//   GridLayoutGroup  cells of `cellSize`, `spacing` apart, in
//       `constraintCount` columns (0: as many as fit the width), filled from
//       `startCorner` along `startAxis`: row by row from the upper left by
//       default; along the vertical axis column by column, in as many rows
//       as the children need
// Each child is placed by its anchoredPosition with anchors and pivot at the
// upper-left corner of the group. With `fitHeight` the group then takes the
// height of what it laid out (its top padding and its lowest child), as a
// content size fitter would, so a group inside a group rebuilt first gives
// the outer one its size. Layout runs when asked (RebuildLayout), as an
// authored rebuild would: never per frame.
// Ownership: components owned by their GameObjects; Children() points at live
// objects.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

class RectTransform;

class LayoutGroup : public Component {
 public:
  Vector2 padding{};  // left and top
  bool fitHeight = false;
  // The active children with a RectTransform, in sibling order.
  std::vector<RectTransform*> Children() const;
  virtual void RebuildLayout() = 0;

 protected:
  // With fitHeight: the group's height spans the placed children.
  void FitHeight(const std::vector<RectTransform*>& placed);
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  void RebuildLayout() override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  Vector2 cellSize{100, 100};
  Vector2 spacing{};
  int constraintCount = 0;
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  void RebuildLayout() override;
};

}  // namespace engine
