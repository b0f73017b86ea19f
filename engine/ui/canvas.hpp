#pragma once
// Canvas and CanvasGroup: the roots and the group switches of a UI tree.
//   Canvas       marks the root of a drawn UI tree; root canvases draw in
//                sortingOrder, then creation order (later on top). A nested
//                canvas that overrides sorting draws as a root of its own, by
//                its sortingOrder, instead of inside its parent's tree.
//                Canvases may be added and removed at run time; nothing scans
//                them per frame.
//   CanvasGroup  alpha, interactable and blocks-raycasts for its object and
//                everything under it; nested groups multiply their alpha and
//                each one can refuse touches for its subtree.
// Leaves out: render modes, scalers, pixel-perfect, ignoreParentGroups.
// Ownership: components owned by their GameObjects.

#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace engine {

class GameObject;

class Canvas : public Component {
 public:
  int sortingOrder = 0;
  // Screen pixels per UI unit, as a canvas scaler would set it; the canvases
  // here are laid out in screen pixels, so 1 unless set.
  float scaleFactor = 1;
  // Nested: draws among the root canvases by sortingOrder.
  bool overrideSorting = false;
  // The canvas that places `object` among the drawn roots: the nearest one
  // above (or on) it that overrides sorting, else the outermost; or nullptr.
  static Canvas* RootOf(const GameObject& object);
  // The nearest canvas above (or on) `object`, or nullptr.
  static Canvas* NearestOf(const GameObject& object);
  // The enabled root canvases of active objects, in the order they draw.
  static std::vector<Canvas*> RootsInDrawingOrder();
  // Whether `a` draws over `b`: a later root canvas, else later in its
  // hierarchy (children over their parent, later siblings over earlier
  // ones). An object on no canvas draws under every canvas.
  static bool DrawsOver(const GameObject& a, const GameObject& b);
};

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  // The product of the enabled groups' alphas on `object` and its ancestors.
  static float EffectiveAlpha(const GameObject& object);
  // The nearest enabled group on `object` or an ancestor that refuses touches
  // (not interactable or not blocking raycasts), or nullptr.
  static const CanvasGroup* FirstRefusingTouches(const GameObject& object);
  // Whether the enabled groups on `object` and its ancestors all block raycasts.
  static bool BlocksRaycastsAt(const GameObject& object);
};

}  // namespace engine
