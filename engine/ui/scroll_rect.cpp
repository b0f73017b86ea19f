#include "engine/ui/scroll_rect.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"

namespace engine {

void ScrollRect::SetNormalizedPosition(Vector2 value) {
  position_ = {std::clamp(value.x, 0.f, 1.f), std::clamp(value.y, 0.f, 1.f)};
  const RectTransform* view = viewport != nullptr ? viewport : gameObject().rectTransform();
  if (content == nullptr || view == nullptr) return;
  // The content's lower-left corner moves from flush left/bottom (0) to flush
  // right/top (1) over the part that does not fit.
  const Vector2 overflow{std::max(0.f, content->sizeDelta.x - view->sizeDelta.x),
                         std::max(0.f, content->sizeDelta.y - view->sizeDelta.y)};
  if (horizontal) content->anchoredPosition.x = -overflow.x * position_.x;
  if (vertical) content->anchoredPosition.y = -overflow.y * position_.y;
}

}  // namespace engine
