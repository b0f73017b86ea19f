/*
 * Builds the view that RegisterFeatureTutorial attaches to each task it instantiates: a stretched
 * canvas with a dimmer and a hand as its children. The parts are wired into TutorialView's
 * pointers here, and both children start inactive until the view's calls switch them on.
 */
#include "game/tutorials/feature_tutorial_templates.hpp"

#include "engine/input/ui_raycast.hpp"
#include "engine/ui/canvas.hpp"
#include "game/ui/template_parts.hpp"

namespace Velmora::Tutorials {

TutorialView* BuildTutorialView(engine::GameObject* task) {
  engine::GameObject* object = engine::GameObject::CreateUI("TutorialView", task);
  UI::TemplateParts::Stretch(*object->rectTransform());
  object->AddComponent<engine::Canvas>()->sortingOrder = kTutorialViewLayer;
  object->AddComponent<engine::GraphicRaycaster>();  // the dimmer takes the taps it covers
  auto* view = object->AddComponent<TutorialView>();

  engine::GameObject* dim = engine::GameObject::CreateUI("Dimmer", object);
  UI::TemplateParts::Stretch(*dim->rectTransform());
  view->screenDimmerView = dim->AddComponent<TutorialScreenDimmer>();
  view->screenDimmerView->dimImg = dim->AddComponent<engine::Image>();
  view->screenDimmerView->dimImg->sprite = "tutorial_dim";
  // Fully transparent, so the first fade-in climbs from alpha 0 to the dimmer's dimAlpha, 0.7 by
  // default.
  view->screenDimmerView->dimImg->color = engine::Color{0, 0, 0, 0};
  dim->SetActive(false);

  engine::GameObject* hand = engine::GameObject::CreateUI("Hand", object);
  view->handPointerView = hand->AddComponent<TutorialHandPointerView>();
  view->handPointerView->handAnimator = hand->AddComponent<engine::Animator>();
  view->handPointerView->handRT = hand->rectTransform();
  auto* handImage = hand->AddComponent<engine::Image>();
  handImage->sprite = "tutorial_hand";
  // The hand lies over the element it points at, so it must not catch the tap meant for what is
  // beneath it.
  handImage->raycastTarget = false;
  hand->SetActive(false);
  return view;
}

}  // namespace Velmora::Tutorials
