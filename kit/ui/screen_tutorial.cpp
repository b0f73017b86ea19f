/*
 * Controls the tutorial's pointing hand and the sorting of its canvas; hand, canvas and animator
 * may each be unset, and the calls that need them then do nothing.
 */
#include "kit/ui/screen_tutorial.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/graphics.hpp"

namespace ZIDeroRor::UI {

void ScreenTutorial::SetHandPosition(engine::Vector2 pos) {
  if (hand != nullptr) hand->SetPosition({pos.x, pos.y, 0});
}

void ScreenTutorial::SetOverrideCanvas(int sortOrder) {
  if (canvas == nullptr) return;
  canvas->overrideSorting = true;
  canvas->sortingOrder = sortOrder;
}

void ScreenTutorial::SetDefaultCanvasSorting() {
  if (canvas == nullptr) return;
  canvas->overrideSorting = false;
  canvas->sortingOrder = 0;
}

void ScreenTutorial::PlaySelectAnimation() {
  if (_animator == nullptr) return;
  // The animator is off while the hand rests, so it is enabled before the trigger is set.
  _animator->SetEnabled(true);
  _animator->SetTrigger(kSelectTrigger);
}

void ScreenTutorial::Hide() {
  // Used in place of the base Hide, whose broadcast would announce a return home.
  HideWithoutBroadCast();
  if (_animator != nullptr) _animator->SetEnabled(false);
}

void ScreenTutorial::BuildParts() {
  canvas = gameObject().AddComponent<engine::Canvas>();
  engine::GameObject* object = engine::GameObject::CreateUI("Hand", &gameObject());
  object->AddComponent<engine::Image>()->sprite = "hand";
  hand = object->rectTransform();
  _animator = object->AddComponent<engine::Animator>();
  // Keeps the hand still until PlaySelectAnimation.
  _animator->SetEnabled(false);
}

}  // namespace ZIDeroRor::UI
