/*
 * Answers draw-order and touch questions about a UI tree by walking parent links at the moment of
 * the call. Draw order compares integer paths: DrawingPlace turns an object into its root canvas's
 * rank followed by sibling indices, and DrawsOver compares two such paths lexicographically. The
 * CanvasGroup queries walk from the object upward and skip disabled groups.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {

// Where an object draws: its root canvas's place among the roots (-1: on
// none), then the sibling indices from that root down to it.
std::vector<int> DrawingPlace(const GameObject& object, const std::vector<Canvas*>& roots) {
  const Canvas* root = Canvas::RootOf(object);
  const auto found = std::find(roots.begin(), roots.end(), root);
  std::vector<int> place;
  // The root's own sibling index is left out because its rank stands in for it. Indices are pushed
  // leaf first and reversed below: the second child of the first child of root 2 yields {2, 0, 1}.
  for (const GameObject* o = &object; o != nullptr && (root == nullptr || o != &root->gameObject()); o = o->parent())
    place.push_back(o->GetSiblingIndex());
  // A disabled root canvas is not in `roots`, so its objects rank -1 too, below every listed root.
  place.push_back(found != roots.end() ? static_cast<int>(found - roots.begin()) : -1);
  std::reverse(place.begin(), place.end());
  return place;
}

}  // namespace

Canvas* Canvas::RootOf(const GameObject& object) {
  Canvas* root = nullptr;
  for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
    Canvas* canvas = o->GetComponent<Canvas>();
    if (canvas == nullptr) continue;
    root = canvas;
    // Without this break `root` keeps being overwritten, so the outermost canvas wins. A disabled
    // overriding canvas does not end the walk.
    if (canvas->overrideSorting && canvas->enabled()) break;
  }
  return root;
}

Canvas* Canvas::NearestOf(const GameObject& object) { return object.GetComponentInParent<Canvas>(); }

std::vector<Canvas*> Canvas::RootsInDrawingOrder() {
  std::vector<Canvas*> roots;
  for (Canvas* canvas : FindAll<Canvas>())
    if (canvas->enabled() && RootOf(canvas->gameObject()) == canvas) roots.push_back(canvas);
  // The sort must be stable: canvases with equal sortingOrder keep the order FindAll gave them.
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return roots;
}

bool Canvas::DrawsOver(const GameObject& a, const GameObject& b) {
  const std::vector<Canvas*> roots = RootsInDrawingOrder();
  // A parent's place is a prefix of its children's, so it sorts first.
  return DrawingPlace(a, roots) > DrawingPlace(b, roots);
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  float alpha = 1;
  for (const GameObject* o = &object; o != nullptr; o = o->parent())
    for (const CanvasGroup* group : o->GetComponents<CanvasGroup>())
      if (group->enabled()) alpha *= group->alpha;
  return alpha;
}

const CanvasGroup* CanvasGroup::FirstRefusingTouches(const GameObject& object) {
  for (const GameObject* o = &object; o != nullptr; o = o->parent())
    for (const CanvasGroup* group : o->GetComponents<CanvasGroup>())
      if (group->enabled() && (!group->interactable || !group->blocksRaycasts)) return group;
  return nullptr;
}

// Ignores `interactable`, unlike FirstRefusingTouches, so a graphic under a non-interactable group
// can still be hit.
bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
  for (const GameObject* o = &object; o != nullptr; o = o->parent())
    for (const CanvasGroup* group : o->GetComponents<CanvasGroup>())
      if (group->enabled() && !group->blocksRaycasts) return false;
  return true;
}

}  // namespace engine
