/*
 * Builds small UI pieces: each helper creates a UI object under the given parent, adds its
 * components and returns the main one, through which the caller sets up the rest.
 */
#include "tools/editor/le_ui_parts.hpp"

namespace Velmora::LevelEditor::UIParts {

engine::Image* AddImage(const std::string& name, engine::GameObject* parent, const std::string& sprite) {
  auto* image = engine::GameObject::CreateUI(name, parent)->AddComponent<engine::Image>();
  image->sprite = sprite;
  // Keeps a decorative image from catching pointer hits.
  image->raycastTarget = false;
  return image;
}

engine::Text* AddText(const std::string& name, engine::GameObject* parent, const std::string& text) {
  auto* label = engine::GameObject::CreateUI(name, parent)->AddComponent<engine::Text>();
  label->text = text;
  return label;
}

engine::Button* AddButton(const std::string& name, engine::GameObject* parent, const std::string& label,
                          std::function<void()> click) {
  engine::GameObject* object = engine::GameObject::CreateUI(name, parent);
  object->rectTransform()->sizeDelta = {40, 40};
  // Added directly instead of through AddImage, which would make a separate object and turn
  // raycastTarget off.
  auto* image = object->AddComponent<engine::Image>();
  image->sprite = "le_button";
  auto* button = object->AddComponent<engine::Button>();
  button->targetGraphic = image;
  // An empty label creates no text object at all.
  if (!label.empty()) AddText("Label", object, label);
  button->onClick.AddListener(std::move(click));
  return button;
}

}  // namespace Velmora::LevelEditor::UIParts
