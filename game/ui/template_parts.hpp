#pragma once
// The pieces the templates of the app and its features are built of: labels,
// buttons in the strip along the top edge, lose-progress panels, and the
// registration of an element class's template.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/template.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphics.hpp"
#include "game/ui/lose_progress_panel.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/bubble_preview.hpp"
#include "kit/ui/item_ui.hpp"

namespace Velmora::UI::TemplateParts {

engine::Text* AddText(const char* name, engine::GameObject* parent, const std::string& text);

// A picture: an image showing `sprite` that takes no touches.
engine::GameObject* AddPicture(const char* name, engine::GameObject* parent, const std::string& sprite);

// A particle effect, stopped until played: `duration` seconds, looping or not.
engine::ParticleSystem* AddEffect(const char* name, engine::GameObject* parent, float duration, bool loop);

// The parts of an item view on `object`: its `Icon` picture and `Amount` label.
ZIDeroRor::UI::ItemUI* AddItemView(engine::GameObject* object);
// An item view of its own object, as reward lists copy it.
engine::Template<ZIDeroRor::UI::ItemUI> ItemViewTemplate(const std::string& name);

// Buttons sit in a strip along the top edge, clear of the board, so that a
// popup left up never takes a tap meant for a cell.
engine::Button* AddButton(const char* name, engine::GameObject* parent, const char* label, int slot);

// A button whose tap runs `click` on the element while it lives.
template <typename T>
engine::Button* AddButton(const char* name, engine::GameObject* parent, const char* label, int slot, T* element,
                          void (T::*click)()) {
  engine::Button* button = AddButton(name, parent, label, slot);
  engine::Handle<T> held(element);
  button->onClick.AddListener([held, click] {
    if (T* alive = held.get()) (alive->*click)();
  });
  return button;
}

// A home event icon at the right edge, `top` below the top edge: its button
// and the notice badge beside it (over it, so it shows on its own; hidden
// until there is something to tell). T is the icon's component, with its
// open button, its badge object and its click handler.
template <typename T>
T* AddEventIcon(const char* name, engine::GameObject* holder, const char* buttonName, const char* label, float top) {
  engine::GameObject* object = engine::GameObject::CreateUI(name, holder);
  engine::RectTransform* rect = object->rectTransform();
  rect->anchorMin = rect->anchorMax = rect->pivot = {1, 1};
  rect->anchoredPosition = {-20, -top};
  engine::Button* button = AddButton(buttonName, object, label, 0);
  T* icon = object->template AddComponent<T>();
  icon->notifierGO = AddPicture("Badge", object, "badge_red");
  icon->notifierGO->SetActive(false);
  icon->ClickOpenButton = button;
  engine::Handle<T> held(icon);
  button->onClick.AddListener([held] {
    if (T* alive = held.get()) alive->OnClickIcon();
  });
  return icon;
}

// A panel of the lose-progress row: its own object with its warning text,
// the view model and its view, bound, the view holding the row's slide.
template <typename TViewModel, typename TView>
TViewModel* AddLoseProgressPanel(engine::GameObject* row, const char* name, const char* text) {
  engine::GameObject* panel = engine::GameObject::CreateUI(name, row);
  panel->AddComponent<engine::CanvasGroup>();
  AddText("Text", panel, text);
  auto* viewModel = panel->AddComponent<TViewModel>();
  auto* view = panel->AddComponent<TView>();
  view->switchLoseProgressPanelAnimation = row->GetComponent<UI::SwitchLoseProgressPanelAnimation>();
  view->Bind(*viewModel);
  viewModel->view = view;
  return viewModel;
}

// A bubble of reward views beside its owner, put away until a tap shows it;
// listed as itself, its rewards under it.
ZIDeroRor::UI::SideBubblePreview* AddSideBubble(const char* name, engine::GameObject* parent);

// Fills its parent, as an element's root and its full-screen parts do.
void Stretch(engine::RectTransform& rect);

// The parts other features add to an element's template, named by its class
// (the global tab on the leaderboard screen, whose class the adding feature
// cannot include), built after the element's own, in the order added.
using Extension = std::function<void(engine::GameObject*)>;
void Extend(const std::string& className, Extension build);
const std::vector<Extension>& ExtensionsOf(const std::string& className);

template <typename T>
void Register(ZIDeroRor::UI::UIType layer, std::function<void(engine::GameObject*, T*)> build = {}) {
  using ZIDeroRor::UI::BaseUIManager;
  const std::string name = BaseUIManager::ClassName<T>();
  BaseUIManager::RegisterTemplate<T>(layer, [name, build](engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::CreateUI(name, parent);
    Stretch(*object->rectTransform());
    T* element = object->AddComponent<T>();
    if (build) build(object, element);
    for (const Extension& extension : ExtensionsOf(name)) extension(object);
    return object;
  });
}

}  // namespace Velmora::UI::TemplateParts
