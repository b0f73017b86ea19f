#pragma once
// Size, anchors, pivot and edge insets of a UI rectangle by named preset.
// The rectangle stays its owner's; these only write its fields.

#include "engine/core/transform.hpp"

namespace ZIDeroRor::UI {

enum class AnchorPresets {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  BottomLeft = 6,
  BottonCenter = 7,
  BottomRight = 8,
  BottomStretch = 9,  // leaves the anchors as they are
  VertStretchLeft = 10,
  VertStretchRight = 11,
  VertStretchCenter = 12,
  HorStretchTop = 13,
  HorStretchMiddle = 14,
  HorStretchBottom = 15,
  StretchAll = 16,
};

enum class PivotPresets {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  BottomLeft = 6,
  BottomCenter = 7,
  BottomRight = 8,
};

}  // namespace ZIDeroRor::UI

namespace UIRectExtensions {

void SetSizeX(engine::RectTransform& rect, float x);
void SetSizeY(engine::RectTransform& rect, float y);
// Moves the rectangle to the offset, then sets the preset's anchors (a preset
// outside the table, and BottomStretch, keep them).
void SetAnchor(engine::RectTransform& rect, ZIDeroRor::UI::AnchorPresets preset, float offsetX = 0,
               float offsetY = 0);
void SetPivot(engine::RectTransform& rect, ZIDeroRor::UI::PivotPresets preset);
// Insets from the anchors; a positive value moves that edge inwards.
void SetLeft(engine::RectTransform& rect, float left);
void SetRight(engine::RectTransform& rect, float right);
void SetTop(engine::RectTransform& rect, float top);
void SetBottom(engine::RectTransform& rect, float bottom);

}  // namespace UIRectExtensions
