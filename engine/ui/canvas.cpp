#include "engine/ui/canvas.hpp"

#include "engine/core/game_object.hpp"

namespace engine {

Canvas* Canvas::RootOf(const GameObject& object) {
  Canvas* root = nullptr;
  for (const GameObject* o = &object; o != nullptr; o = o->parent())
    if (Canvas* canvas = o->GetComponent<Canvas>()) root = canvas;
  return root;
}

Canvas* Canvas::NearestOf(const GameObject& object) { return object.GetComponentInParent<Canvas>(); }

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

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
  for (const GameObject* o = &object; o != nullptr; o = o->parent())
    for (const CanvasGroup* group : o->GetComponents<CanvasGroup>())
      if (group->enabled() && !group->blocksRaycasts) return false;
  return true;
}

}  // namespace engine
