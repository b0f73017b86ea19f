/*
 * Hits an image or text only where the base test passes and the enabled canvas groups over it
 * block raycasts.
 */
#include "engine/ui/graphics.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {

bool Image::Raycast(Vector2 screen) const {
  return Graphic::Raycast(screen) && CanvasGroup::BlocksRaycastsAt(gameObject());
}

bool Text::Raycast(Vector2 screen) const {
  return Graphic::Raycast(screen) && CanvasGroup::BlocksRaycastsAt(gameObject());
}

}  // namespace engine
