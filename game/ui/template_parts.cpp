/*
 * Implements the shared building blocks from which UI templates are put together: texts, pictures,
 * effects, item views, bubbles and buttons. Each helper creates or fills an object under the
 * parent it is given and returns the part the caller goes on to set up. It also keeps the registry
 * of extensions, which Register reads each time an element is built, so an extension added later
 * still reaches elements built after it.
 */
#include "game/ui/template_parts.hpp"

#include <map>

namespace Velmora::UI::TemplateParts {

engine::Text* AddText(const char* name, engine::GameObject* parent, const std::string& text) {
  auto* label = engine::GameObject::CreateUI(name, parent)->AddComponent<engine::Text>();
  label->text = text;
  return label;
}

engine::GameObject* AddPicture(const char* name, engine::GameObject* parent, const std::string& sprite) {
  engine::GameObject* object = engine::GameObject::CreateUI(name, parent);
  auto* image = object->AddComponent<engine::Image>();
  image->sprite = sprite;
  image->raycastTarget = false;
  return object;
}

engine::ParticleSystem* AddEffect(const char* name, engine::GameObject* parent, float duration, bool loop) {
  auto* effect = engine::GameObject::CreateUI(name, parent)->AddComponent<engine::ParticleSystem>();
  effect->main.duration = duration;
  effect->main.loop = loop;
  return effect;
}

// The icon takes no touches, so it does not block what lies beneath it. The amount starts as empty
// text, to be filled in when an item is shown.
ZIDeroRor::UI::ItemUI* AddItemView(engine::GameObject* object) {
  auto* view = object->AddComponent<ZIDeroRor::UI::ItemUI>();
  auto* icon = engine::GameObject::CreateUI("Icon", object)->AddComponent<engine::Image>();
  icon->raycastTarget = false;
  view->itemSprite = icon;
  view->quantity = AddText("Amount", object, "");
  return view;
}

engine::Template<ZIDeroRor::UI::ItemUI> ItemViewTemplate(const std::string& name) {
  return {name, [name](engine::GameObject* parent) { return AddItemView(engine::GameObject::CreateUI(name, parent)); }};
}

ZIDeroRor::UI::SideBubblePreview* AddSideBubble(const char* name, engine::GameObject* parent) {
  engine::GameObject* object = engine::GameObject::CreateUI(name, parent);
  object->AddComponent<engine::CanvasGroup>();
  auto* bubble = object->AddComponent<ZIDeroRor::UI::SideBubblePreview>();
  bubble->container = engine::GameObject::CreateUI("Rewards", object)->rectTransform();
  bubble->itemPf = ItemViewTemplate("Reward");
  bubble->DefaultWidth = 120;
  // Switched off last, once its parts are in place.
  object->SetActive(false);
  return bubble;
}

// With the anchors on the parent's opposite corners and no size difference or offset, the
// rectangle follows the parent's size when that changes.
void Stretch(engine::RectTransform& rect) {
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  rect.anchoredPosition = {0, 0};
}

engine::Button* AddButton(const char* name, engine::GameObject* parent, const char* label, int slot) {
  engine::GameObject* object = engine::GameObject::CreateUI(name, parent);
  engine::RectTransform* rect = object->rectTransform();
  // Anchor and pivot are both the top left corner, so the position below is measured from there
  // and -20 lies under the top edge.
  rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
  rect->sizeDelta = {240, 80};
  // Slots are 260 apart for a width of 240, leaving gaps of 20: slot 0 starts at x 20, slot 1 at
  // 280, slot 2 at 540.
  rect->anchoredPosition = {20.f + 260.f * static_cast<float>(slot), -20};
  auto* button = object->AddComponent<engine::Button>();
  auto* image = object->AddComponent<engine::Image>();
  image->sprite = "button";
  button->targetGraphic = image;
  AddText("Label", object, label);
  return button;
}

namespace {
// A static inside a function is created on first use, so extensions may be added during static
// initialisation without depending on the order of source files.
std::map<std::string, std::vector<Extension>>& Extensions() {
  static std::map<std::string, std::vector<Extension>> extensions;
  return extensions;
}
}  // namespace

void Extend(const std::string& className, Extension build) { Extensions()[className].push_back(std::move(build)); }

// Asking for a class without extensions adds an empty list, so the reference is valid for any name
// and the caller's loop simply does nothing. Do not extend a class while its list is being walked,
// as a growing vector may move its elements.
const std::vector<Extension>& ExtensionsOf(const std::string& className) { return Extensions()[className]; }

}  // namespace Velmora::UI::TemplateParts
