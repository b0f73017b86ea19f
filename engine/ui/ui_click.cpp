#include "engine/ui/ui_click.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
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
