/*
 * Moves the button from two sources: pointer events place it during a drag, and Update glides it
 * from from_ to to_ while snapping_ is set. Beginning a drag clears snapping_, so an unfinished
 * glide lets go of the button. A snap needs halfSize, which Start and Show compute.
 */
#include "tools/cheat/cheat_tool_button.hpp"

#include <algorithm>
#include <cmath>

#include "engine/time/application.hpp"
#include "engine/time/time.hpp"

void CheatToolButton::Awake() {
  popupTransform = gameObject().rectTransform();
}

void CheatToolButton::Start() {
  if (pCheatPopup != nullptr) pCheatPopup->SetActive(false);
  ComputeHalfSize();
}

void CheatToolButton::ComputeHalfSize() {
  if (popupTransform == nullptr) return;
  engine::GameObject* root = &gameObject();
  while (root->parent() != nullptr) root = root->parent();
  // Sizes are scaled by the topmost parent, and its x scale serves both axes: a width of 200 at
  // scale 0.5 gives a half of 50.
  const float scale = root->transform().localScale.x;
  halfSize = {popupTransform->sizeDelta.x * 0.5f * scale, popupTransform->sizeDelta.y * 0.5f * scale};
}

void CheatToolButton::OnBeginDrag(const engine::PointerEventData&) {
  isPopupBeingDragged = true;
  snapping_ = false;
}

void CheatToolButton::OnDrag(const engine::PointerEventData& eventData) {
  if (popupTransform != nullptr) popupTransform->anchoredPosition = eventData.position;
}

void CheatToolButton::OnEndDrag(const engine::PointerEventData&) {
  SnapToEdge();
  isPopupBeingDragged = false;
}

void CheatToolButton::OnClick() {
  // A click that arrives before OnEndDrag clears the flag belongs to a drag and must not open the
  // popup.
  if (!isPopupBeingDragged && pCheatPopup != nullptr) pCheatPopup->SetActive(true);
}

void CheatToolButton::Show() {
  if (!gameObject().activeInHierarchy()) return;
  ComputeHalfSize();
  SnapToEdge();
}

void CheatToolButton::Hide() { isPopupBeingDragged = false; }

engine::Vector2 CheatToolButton::SnapTarget(engine::Vector2 at, engine::Vector2 half, float width, float height) {
  const float left = at.x, right = std::abs(at.x - width);
  const float bottom = std::abs(at.y), top = std::abs(at.y - height);
  // A screen smaller than the button keeps it at the lower bound.
  const auto clamp = [](float value, float low, float high) { return std::max(low, std::min(value, high)); };
  // On 1080 x 1920 with halves of 50, (200, 900) is 200 from the left and 900 from the bottom, so
  // it goes to (50, 900). A tie between side and top or bottom leaves the side.
  if (std::min(left, right) < std::min(bottom, top)) {
    const float x = left <= right ? half.x : width - half.x;
    return {x, clamp(at.y, half.y, height - half.y)};
  }
  const float y = bottom < top ? half.y : height - half.y;
  return {clamp(at.x, half.x, width - half.x), y};
}

void CheatToolButton::SnapToEdge() {
  if (popupTransform == nullptr) return;
  from_ = popupTransform->anchoredPosition;
  to_ = SnapTarget(from_, halfSize, static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height));
  progress_ = 0;
  snapping_ = true;
}

void CheatToolButton::Update() {
  if (!snapping_ || popupTransform == nullptr) return;
  // The clamp stops the glide exactly on to_: frames of 0.1 s give 0.4, 0.8, then 1.
  progress_ = std::clamp(progress_ + 4 * engine::Time::unscaledDeltaTime(), 0.0f, 1.0f);
  popupTransform->anchoredPosition = from_ + (to_ - from_) * progress_;
  if (progress_ >= 1) snapping_ = false;
}
