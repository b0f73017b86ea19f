#include "engine/ui/ui_click.hpp"

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/ui_raycast.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {

bool InputBlocker::IsUp() const {
  if (!isActiveAndEnabled()) return false;
  const CanvasGroup* group = gameObject().GetComponent<CanvasGroup>();
  return group == nullptr || !group->enabled() || group->blocksRaycasts;
}

namespace UI {
namespace {

bool IsUnder(const GameObject& object, const GameObject& ancestor) {
  for (const GameObject* o = &object; o != nullptr; o = o->parent())
    if (o == &ancestor) return true;
  return false;
}

// The panel a hit belongs to: the nearest group or canvas at or above it.
const GameObject& PanelOf(const GameObject& hit) {
  for (const GameObject* o = &hit; o != nullptr; o = o->parent())
    if (o->GetComponent<CanvasGroup>() != nullptr || o->GetComponent<Canvas>() != nullptr) return *o;
  return hit;
}

// The frontmost graphic taking touches at the widget's middle that draws
// over the widget, in another panel than the widget's, or nullptr.
const GameObject* CoveringHit(const Selectable& widget) {
  const Graphic* target = widget.targetGraphic.get();
  const GameObject& spot = target != nullptr ? target->gameObject() : widget.gameObject();
  const RectTransform* rect = spot.rectTransform();
  if (rect == nullptr) return nullptr;
  const Rect area = ScreenRectOf(*rect);
  if (area.width <= 0 || area.height <= 0) return nullptr;
  PointerEventData pointer;
  pointer.position = {area.x + area.width / 2, area.y + area.height / 2};
  std::vector<RaycastResult> hits;
  for (GraphicRaycaster* raycaster : FindAll<GraphicRaycaster>())
    if (raycaster->isActiveAndEnabled()) raycaster->Raycast(pointer, hits);
  const GameObject& panel = PanelOf(widget.gameObject());
  const GameObject* front = nullptr;
  for (const RaycastResult& hit : hits) {
    if (&PanelOf(*hit.gameObject) == &panel || IsUnder(*hit.gameObject, widget.gameObject()) ||
        !Canvas::DrawsOver(*hit.gameObject, widget.gameObject()))
      continue;
    if (front == nullptr || Canvas::DrawsOver(*hit.gameObject, *front)) front = hit.gameObject;
  }
  return front;
}

}  // namespace

std::string WhyRefused(const Selectable& widget) {
  const GameObject& object = widget.gameObject();
  if (!object.activeInHierarchy()) return "inactive";
  if (!widget.enabled()) return "disabled";
  if (!widget.interactable) return "not interactable";
  if (const Graphic* target = widget.targetGraphic.get()) {
    if (!target->isActiveAndEnabled()) return "its target graphic is not shown";
    if (!target->raycastTarget) return "its target graphic takes no touches";
  }
  if (const CanvasGroup* group = CanvasGroup::FirstRefusingTouches(object))
    return "canvas group " + group->gameObject().name() +
           (group->interactable ? " lets touches through" : " is not interactable");
  const Canvas* canvas = Canvas::NearestOf(object);
  if (canvas == nullptr) return "on no canvas";
  const auto* raycaster = canvas->gameObject().GetComponent<GraphicRaycaster>();
  if (raycaster == nullptr || !raycaster->enabled()) return "canvas " + canvas->gameObject().name() + " takes no touches";
  for (const InputBlocker* blocker : FindAll<InputBlocker>())
    if (blocker->IsUp() && !IsUnder(object, blocker->gameObject())) return "blocked by " + blocker->gameObject().name();
  if (const GameObject* cover = CoveringHit(widget)) return "covered by " + PanelOf(*cover).name();
  return {};
}

ClickResult Click(Selectable& widget) {
  std::string reason = WhyRefused(widget);
  if (!reason.empty()) return {false, widget.gameObject().name() + " refused: " + reason};
  Handle<Selectable> held(&widget);
  if (auto* toggle = dynamic_cast<Toggle*>(&widget)) toggle->SetIsOn(!toggle->isOn);
  if (auto* button = dynamic_cast<Button*>(held.get())) button->onClick.Invoke();
  return {true, {}};
}

}  // namespace UI
}  // namespace engine
