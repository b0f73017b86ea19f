#pragma once
// The UI tweens: a rect's anchored position and size, the alpha of a canvas
// group or an image, and a text's colour. Like the other makers (tweens.hpp)
// each returns a playing Tween owned by the running engine's tween list; the
// rect makers target the rect's GameObject, the others their component, so a
// tween stops once its target is destroyed.

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/tween/tween.hpp"

namespace engine {

class RectTransform;
class CanvasGroup;
class Image;
class Text;

namespace Tweens {

Tween AnchorPos(RectTransform& rect, Vector2 end, float duration);
Tween SizeDelta(RectTransform& rect, Vector2 end, float duration);
Tween Fade(CanvasGroup& group, float endAlpha, float duration);
Tween Fade(Image& image, float endAlpha, float duration);
Tween TextColor(Text& text, Color end, float duration);
Tween ImageColor(Image& image, Color end, float duration);

}  // namespace Tweens
}  // namespace engine
