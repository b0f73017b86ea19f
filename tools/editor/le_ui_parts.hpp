#pragma once
// The parts the editor's templates are built of: an image, a text label, a
// button with its label calling `click` while its owner lives.

#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphics.hpp"

namespace Velmora::LevelEditor::UIParts {

engine::Image* AddImage(const std::string& name, engine::GameObject* parent, const std::string& sprite);
engine::Text* AddText(const std::string& name, engine::GameObject* parent, const std::string& text = {});
engine::Button* AddButton(const std::string& name, engine::GameObject* parent, const std::string& label,
                          std::function<void()> click);

// A click that calls `operation` on `owner` while it lives.
template <typename T, typename Base>
  requires std::is_base_of_v<Base, T>
std::function<void()> Call(T* owner, void (Base::*operation)()) {
  engine::Handle<T> held(owner);
  return [held, operation] {
    if (T* alive = held.get()) (alive->*operation)();
  };
}

}  // namespace Velmora::LevelEditor::UIParts
