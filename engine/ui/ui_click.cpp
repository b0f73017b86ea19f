#include "engine/ui/ui_click.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/ui_raycast.hpp"
#include "engine/time/application.hpp"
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

// Where a finger on `spot` lands: the middle of the part of its rect on the
// screen (a finger lands nowhere else), or of the whole rect when none of it
// is (the strip's screens lie beside the one shown); none without a rect or
// with an empty one.
std::optional<Vector2> LandingOf(const GameObject& spot) {
  const RectTransform* rect = spot.rectTransform();
  if (rect == nullptr) return std::nullopt;
  const Rect area = ScreenRectOf(*rect);
  if (area.width <= 0 || area.height <= 0) return std::nullopt;
  const float left = std::max(area.x, 0.0f), right = std::min(area.x + area.width, static_cast<float>(Screen::width));
  const float bottom = std::max(area.y, 0.0f), top = std::min(area.y + area.height, static_cast<float>(Screen::height));
  if (left < right && bottom < top) return Vector2{(left + right) / 2, (bottom + top) / 2};
  return Vector2{area.x + area.width / 2, area.y + area.height / 2};
}

// The frontmost graphic taking touches at `point` that draws over `object`,
// in another panel than the object's, or nullptr.
const GameObject* CoveringHit(const GameObject& object, Vector2 point) {
  PointerEventData pointer;
  pointer.position = point;
  std::vector<RaycastResult> hits;
  for (GraphicRaycaster* raycaster : FindAll<GraphicRaycaster>())
    if (raycaster->isActiveAndEnabled()) raycaster->Raycast(pointer, hits);
  const GameObject& panel = PanelOf(object);
  const GameObject* front = nullptr;
  for (const RaycastResult& hit : hits) {
    if (&PanelOf(*hit.gameObject) == &panel || IsUnder(*hit.gameObject, object) ||
        !Canvas::DrawsOver(*hit.gameObject, object))
      continue;
    if (front == nullptr || Canvas::DrawsOver(*hit.gameObject, *front)) front = hit.gameObject;
  }
  return front;
}

// The gate past the widget's own checks, for the object a finger aims at and
// the spot it lands on.
std::string WhyNotReached(const GameObject& object, const GameObject& spot) {
  const std::optional<Vector2> landing = LandingOf(spot);
  if (const CanvasGroup* group = CanvasGroup::FirstRefusingTouches(object))
    return "canvas group " + group->gameObject().name() +
           (group->interactable ? " lets touches through" : " is not interactable");
  const Canvas* canvas = Canvas::NearestOf(object);
  if (canvas == nullptr) return "on no canvas";
  const auto* raycaster = canvas->gameObject().GetComponent<GraphicRaycaster>();
  if (raycaster == nullptr || !raycaster->enabled()) return "canvas " + canvas->gameObject().name() + " takes no touches";
  for (const InputBlocker* blocker : FindAll<InputBlocker>())
    if (blocker->IsUp() && !IsUnder(object, blocker->gameObject())) return "blocked by " + blocker->gameObject().name();
  if (landing)
    if (const GameObject* cover = CoveringHit(object, *landing)) return "covered by " + PanelOf(*cover).name();
  return {};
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
  const Graphic* target = widget.targetGraphic.get();
  return WhyNotReached(object, target != nullptr ? target->gameObject() : object);
}

std::string WhyUntouchable(const GameObject& object) {
  if (!object.activeInHierarchy()) return "inactive";
  return WhyNotReached(object, object);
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
