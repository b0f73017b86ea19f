/*
 * Positions a group's children in one pass per RebuildLayout call. Children gathers the active
 * rects, the concrete group works out an offset for each from its upper-left corner, and
 * PlaceAtUpperLeft turns that into anchors, pivot and position. FitHeight runs last because it
 * reads the positions and sizes just set.
 */
#include "engine/ui/layout_group.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"

namespace engine {
namespace {

void PlaceAtUpperLeft(RectTransform& rect, Vector2 offset) {
  rect.anchorMin = rect.anchorMax = rect.pivot = {0, 1};
  // Offsets grow downward while anchored y grows upward, hence the negation, which FitHeight
  // undoes.
  rect.anchoredPosition = {offset.x, -offset.y};
}

}  // namespace

std::vector<RectTransform*> LayoutGroup::Children() const {
  std::vector<RectTransform*> children;
  const GameObject& object = gameObject();
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    GameObject* child = object.GetChild(i);
    if (child->activeSelf() && child->rectTransform() != nullptr) children.push_back(child->rectTransform());
  }
  return children;
}

void LayoutGroup::FitHeight(const std::vector<RectTransform*>& placed) {
  RectTransform* own = gameObject().rectTransform();
  if (!fitHeight || own == nullptr) return;
  float bottom = padding.y;
  for (const RectTransform* child : placed) bottom = std::max(bottom, -child->anchoredPosition.y + child->sizeDelta.y);
  own->sizeDelta.y = bottom;
}

void HorizontalOrVerticalLayoutGroup::RebuildLayout() {
  const std::vector<RectTransform*> children = Children();
  float along = vertical_ ? padding.y : padding.x;
  for (RectTransform* child : children) {
    PlaceAtUpperLeft(*child, vertical_ ? Vector2{padding.x, along} : Vector2{along, padding.y});
    along += (vertical_ ? child->sizeDelta.y : child->sizeDelta.x) + spacing;
  }
  FitHeight(children);
}

void GridLayoutGroup::RebuildLayout() {
  int columns = constraintCount;
  if (columns <= 0) {
    const RectTransform* own = gameObject().rectTransform();
    const float width = own != nullptr ? own->sizeDelta.x - padding.x : cellSize.x;
    // n columns need only n - 1 gaps, so one gap is added to the width before dividing: width 320
    // with cells of 100 and gaps of 10 gives 330 / 110 = 3.
    columns = std::max(1, static_cast<int>((width + spacing.x) / (cellSize.x + spacing.x)));
  }
  const std::vector<RectTransform*> children = Children();
  const int count = static_cast<int>(children.size());
  // Rounds up: 7 children in 3 columns give 9 / 3 = 3 rows.
  const int rows = std::max(1, (count + columns - 1) / columns);
  const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
  const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
  int index = 0;
  for (RectTransform* child : children) {
    // With 3 columns and 3 rows, index 5 lands in column 2, row 1 along the horizontal axis, and
    // in column 1, row 2 along the vertical one.
    int column = startAxis == Axis::Horizontal ? index % columns : index / rows;
    int row = startAxis == Axis::Horizontal ? index / columns : index % rows;
    // Mirrors across the full column count, not the children present, so a lone child started from
    // the right sits in the last column.
    if (fromRight) column = columns - 1 - column;
    if (fromBottom) row = rows - 1 - row;
    child->sizeDelta = cellSize;
    PlaceAtUpperLeft(*child, {padding.x + column * (cellSize.x + spacing.x), padding.y + row * (cellSize.y + spacing.y)});
    ++index;
  }
  FitHeight(children);
}

}  // namespace engine
