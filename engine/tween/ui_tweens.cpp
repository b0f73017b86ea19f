/*
 * Makes UI tweens by handing the generic To a getter and setter for one field, then setting a
 * target. Since the lambdas hold raw pointers, the target is what ends the tween when the object
 * or component goes.
 */
#include "engine/tween/ui_tweens.hpp"

#include "engine/core/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphics.hpp"

namespace engine::Tweens {
namespace {

// There is no To for Vector2, so z is padded with 0 here and dropped again by the setter.
Vector3 Widen(Vector2 v) { return {v.x, v.y, 0}; }

// The member pointer picks which Vector2 field to drive, so position and size share this code.
Tween Vector2Tween(RectTransform& rect, Vector2 RectTransform::*field, Vector2 end, float duration) {
  RectTransform* r = &rect;
  return To([r, field] { return Widen(r->*field); }, [r, field](Vector3 v) { r->*field = {v.x, v.y}; }, Widen(end),
            duration)
      .SetTarget(&rect.gameObject());
}

}  // namespace

Tween AnchorPos(RectTransform& rect, Vector2 end, float duration) {
  return Vector2Tween(rect, &RectTransform::anchoredPosition, end, duration);
}

Tween SizeDelta(RectTransform& rect, Vector2 end, float duration) {
  return Vector2Tween(rect, &RectTransform::sizeDelta, end, duration);
}

// Targets the group itself, so KillTarget on its GameObject does not reach this tween.
Tween Fade(CanvasGroup& group, float endAlpha, float duration) {
  CanvasGroup* g = &group;
  return To([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, endAlpha, duration).SetTarget(&group);
}

Tween Fade(Image& image, float endAlpha, float duration) {
  Image* i = &image;
  return To([i] { return i->color.a; }, [i](float a) { i->color.a = a; }, endAlpha, duration).SetTarget(&image);
}

Tween ImageColor(Image& image, Color end, float duration) {
  Image* i = &image;
  return To([i] { return i->color; }, [i](Color c) { i->color = c; }, end, duration).SetTarget(&image);
}

Tween TextColor(Text& text, Color end, float duration) {
  Text* t = &text;
  return To([t] { return t->color; }, [t](Color c) { t->color = c; }, end, duration).SetTarget(&text);
}

}  // namespace engine::Tweens
