#include "kit/core/ui_rect_extensions.hpp"

#include <optional>
#include <utility>

namespace UIRectExtensions {
namespace {

using ZIDeroRor::UI::AnchorPresets;
using ZIDeroRor::UI::PivotPresets;
using engine::Vector2;

std::optional<std::pair<Vector2, Vector2>> AnchorsOf(AnchorPresets preset) {
  switch (preset) {
    case AnchorPresets::TopLeft: return std::pair{Vector2{0, 1}, Vector2{0, 1}};
    case AnchorPresets::TopCenter: return std::pair{Vector2{0.5f, 1}, Vector2{0.5f, 1}};
    case AnchorPresets::TopRight: return std::pair{Vector2{1, 1}, Vector2{1, 1}};
    case AnchorPresets::MiddleLeft: return std::pair{Vector2{0, 0.5f}, Vector2{0, 0.5f}};
    case AnchorPresets::MiddleCenter: return std::pair{Vector2{0.5f, 0.5f}, Vector2{0.5f, 0.5f}};
    case AnchorPresets::MiddleRight: return std::pair{Vector2{1, 0.5f}, Vector2{1, 0.5f}};
    case AnchorPresets::BottomLeft: return std::pair{Vector2{0, 0}, Vector2{0, 0}};
    case AnchorPresets::BottonCenter: return std::pair{Vector2{0.5f, 0}, Vector2{0.5f, 0}};
    case AnchorPresets::BottomRight: return std::pair{Vector2{1, 0}, Vector2{1, 0}};
    case AnchorPresets::VertStretchLeft: return std::pair{Vector2{0, 0}, Vector2{0, 1}};
    case AnchorPresets::VertStretchRight: return std::pair{Vector2{1, 0}, Vector2{1, 1}};
    case AnchorPresets::VertStretchCenter: return std::pair{Vector2{0.5f, 0}, Vector2{0.5f, 1}};
    case AnchorPresets::HorStretchTop: return std::pair{Vector2{0, 1}, Vector2{1, 1}};
    case AnchorPresets::HorStretchMiddle: return std::pair{Vector2{0, 0.5f}, Vector2{1, 0.5f}};
    case AnchorPresets::HorStretchBottom: return std::pair{Vector2{0, 0}, Vector2{1, 0}};
    case AnchorPresets::StretchAll: return std::pair{Vector2{0, 0}, Vector2{1, 1}};
    case AnchorPresets::BottomStretch: break;
  }
  return std::nullopt;
}

std::optional<Vector2> PivotOf(PivotPresets preset) {
  switch (preset) {
    case PivotPresets::TopLeft: return Vector2{0, 1};
    case PivotPresets::TopCenter: return Vector2{0.5f, 1};
    case PivotPresets::TopRight: return Vector2{1, 1};
    case PivotPresets::MiddleLeft: return Vector2{0, 0.5f};
    case PivotPresets::MiddleCenter: return Vector2{0.5f, 0.5f};
    case PivotPresets::MiddleRight: return Vector2{1, 0.5f};
    case PivotPresets::BottomLeft: return Vector2{0, 0};
    case PivotPresets::BottomCenter: return Vector2{0.5f, 0};
    case PivotPresets::BottomRight: return Vector2{1, 0};
  }
  return std::nullopt;
}

}  // namespace

void SetSizeX(engine::RectTransform& rect, float x) { rect.sizeDelta = {x, rect.sizeDelta.y}; }
void SetSizeY(engine::RectTransform& rect, float y) { rect.sizeDelta = {rect.sizeDelta.x, y}; }

void SetAnchor(engine::RectTransform& rect, AnchorPresets preset, float offsetX, float offsetY) {
  rect.anchoredPosition = {offsetX, offsetY};
  if (const auto anchors = AnchorsOf(preset)) {
    rect.anchorMin = anchors->first;
    rect.anchorMax = anchors->second;
  }
}

void SetPivot(engine::RectTransform& rect, PivotPresets preset) {
  if (const auto pivot = PivotOf(preset)) rect.pivot = *pivot;
}

void SetLeft(engine::RectTransform& rect, float left) { rect.SetOffsetMin({left, rect.offsetMin().y}); }
void SetRight(engine::RectTransform& rect, float right) { rect.SetOffsetMax({-right, rect.offsetMax().y}); }
void SetTop(engine::RectTransform& rect, float top) { rect.SetOffsetMax({rect.offsetMax().x, -top}); }
void SetBottom(engine::RectTransform& rect, float bottom) { rect.SetOffsetMin({rect.offsetMin().x, bottom}); }

}  // namespace UIRectExtensions
