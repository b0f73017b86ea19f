/*
 * Works out where RectTransforms lie on the screen and which graphics a pointer hits. Place goes
 * up from a rect to its root, then composes pivots and scales on the way back down; ScreenRectOf
 * turns that into a plain pixel rect, which Graphic::Raycast tests. GraphicRaycaster::Raycast
 * collects its graphics afresh for each cast, so nothing has to be invalidated when the tree or
 * layout changes. RaycastAll gathers the hits of the active raycasters, while IsPointerOverUI
 * stops at the first one that hits.
 */
#include "engine/input/ui_raycast.hpp"

#include <algorithm>
#include <optional>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {

// Where a rect lies: the screen position of its pivot, the scale it is drawn
// at, and its own rect around the pivot in unscaled units.
struct Placement {
  Vector2 pivotOnScreen;
  Vector2 scale;
  Rect local;  // relative to the pivot
};

// Recurses to the root first, since a rect's place depends on its parent's. A centred 100x100 rect
// at scale 2 on a 1080x1920 screen gives pivot (540, 960), scale 2 and local rect (-50, -50, 100,
// 100).
Placement Place(const RectTransform& rect) {
  const Transform* parentTransform = rect.parent();
  // Null both without a parent and when the parent is a plain Transform, so either makes this rect
  // a canvas.
  const auto* parent = dynamic_cast<const RectTransform*>(parentTransform);
  const Vector2 ownScale{rect.localScale.x, rect.localScale.y};
  if (parent == nullptr) {
    // The canvas: the whole screen, whatever its own values say.
    const Vector2 size{static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    const Vector2 pivotOnScreen{size.x * rect.pivot.x, size.y * rect.pivot.y};
    return {pivotOnScreen, Vector2::one(), {-pivotOnScreen.x, -pivotOnScreen.y, size.x, size.y}};
  }
  const Placement outer = Place(*parent);
  const Rect& p = outer.local;
  const Vector2 anchorMin{p.x + p.width * rect.anchorMin.x, p.y + p.height * rect.anchorMin.y};
  const Vector2 anchorMax{p.x + p.width * rect.anchorMax.x, p.y + p.height * rect.anchorMax.y};
  // The anchors' span plus sizeDelta: anchors 0 to 1 across 1080 with -40 give 1040, while
  // coinciding anchors leave sizeDelta as the size.
  const Vector2 size = anchorMax - anchorMin + rect.sizeDelta;
  const Vector2 anchorRef{anchorMin.x + (anchorMax.x - anchorMin.x) * rect.pivot.x,
                          anchorMin.y + (anchorMax.y - anchorMin.y) * rect.pivot.y};
  const Vector2 pivotInParent = anchorRef + rect.anchoredPosition;
  // The offset is in the parent's units, so only the outer scale applies; the rect's own scale
  // must not move its pivot.
  const Vector2 pivotOnScreen{outer.pivotOnScreen.x + pivotInParent.x * outer.scale.x,
                              outer.pivotOnScreen.y + pivotInParent.y * outer.scale.y};
  const Vector2 scale{outer.scale.x * ownScale.x, outer.scale.y * ownScale.y};
  return {pivotOnScreen, scale, {-size.x * rect.pivot.x, -size.y * rect.pivot.y, size.x, size.y}};
}

// A rect of zero width or height contains no point, so a graphic scaled to nothing cannot be hit.
bool Contains(const Rect& r, Vector2 p) { return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height; }

// Graphics under `object` in draw order, leaving out the subtrees of nested
// raycasters (they cast for themselves).
void Collect(const GameObject& object, const BaseRaycaster& owner, std::vector<Graphic*>& out) {
  if (!object.activeInHierarchy()) return;
  // The owner sits on the object the walk starts from, so without the comparison with `owner` the
  // walk would end there with no graphics.
  if (auto* nested = object.GetComponent<GraphicRaycaster>(); nested != nullptr && nested != &owner) return;
  for (Graphic* g : object.GetComponents<Graphic>()) out.push_back(g);
  for (std::size_t i = 0; i < object.childCount(); ++i) Collect(*object.GetChild(i), owner, out);
}

}  // namespace

Rect ScreenRectOf(const RectTransform& rect) {
  const Placement at = Place(rect);
  // A negative scale mirrors the rect; keep the lower-left corner first.
  const float x0 = at.pivotOnScreen.x + at.local.x * at.scale.x;
  const float x1 = at.pivotOnScreen.x + (at.local.x + at.local.width) * at.scale.x;
  const float y0 = at.pivotOnScreen.y + at.local.y * at.scale.y;
  const float y1 = at.pivotOnScreen.y + (at.local.y + at.local.height) * at.scale.y;
  // With the pivot at x 100, local x 0, width 50 and scale -1, x0 is 100 and x1 is 50, giving x 50
  // and width 50.
  return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

bool Graphic::TryGetScreenRect(Rect& out) const {
  const RectTransform* rect = gameObject().rectTransform();
  if (rect == nullptr) return false;
  out = ScreenRectOf(*rect);
  return true;
}

bool Graphic::Raycast(Vector2 screen) const {
  if (!raycastTarget || !isActiveAndEnabled()) return false;
  Rect rect;
  return TryGetScreenRect(rect) && Contains(rect, screen);
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  std::vector<Graphic*> graphics;
  Collect(gameObject(), *this, graphics);
  // Walks back to front, with the draw index as depth. The test reads i before the decrement, so
  // the unsigned index ends at 0 and an empty list is skipped.
  for (std::size_t i = graphics.size(); i-- > 0;)
    if (graphics[i]->Raycast(eventData.position))
      results.push_back({&graphics[i]->gameObject(), this, static_cast<int>(i), eventData.position});
}

EventSystem* EventSystem::current() {
  for (EventSystem* system : FindAll<EventSystem>())
    if (system->isActiveAndEnabled()) return system;
  return nullptr;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
  results.clear();
  for (BaseRaycaster* raycaster : FindAll<BaseRaycaster>())
    if (raycaster->isActiveAndEnabled()) raycaster->Raycast(eventData, results);
  // Stable, so hits keep their order within both groups. It reads hit.module, so a raycaster must
  // set that in the results it adds.
  std::stable_partition(results.begin(), results.end(),
                        [](const RaycastResult& hit) { return hit.module->DrawsOverTheWorld(); });
}

bool IsPointerOverUI(Vector2 screen) {
  // Asked at every tap on the world: the event system is looked up only
  // once some overlay casts.
  std::optional<PointerEventData> pointer;
  std::vector<RaycastResult> hits;
  for (BaseRaycaster* raycaster : FindAll<BaseRaycaster>()) {
    if (!raycaster->isActiveAndEnabled() || !raycaster->DrawsOverTheWorld()) continue;
    if (!pointer) {
      // May be constructed with a null event system; GraphicRaycaster reads only the position.
      pointer.emplace(EventSystem::current());
      pointer->position = screen;
    }
    raycaster->Raycast(*pointer, hits);
    if (!hits.empty()) return true;
  }
  return false;
}

}  // namespace engine
