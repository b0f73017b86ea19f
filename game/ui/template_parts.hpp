#pragma once
// The pieces the templates of the app and its features are built of: labels,
// buttons in the strip along the top edge, lose-progress panels, and the
// registration of an element class's template.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphics.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::UI::TemplateParts {

engine::Text* AddText(const char* name, engine::GameObject* parent, const std::string& text);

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

// A panel of the lose-progress row: its own object with its warning text.
template <typename T>
T* AddLoseProgressPanel(engine::GameObject* row, const char* name, const char* text) {
  engine::GameObject* panel = engine::GameObject::CreateUI(name, row);
  panel->AddComponent<engine::CanvasGroup>();
  AddText("Text", panel, text);
  return panel->AddComponent<T>();
}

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
