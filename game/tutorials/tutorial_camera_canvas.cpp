/*
 * Builds the dimming group and a hidden glow image at run time, then tints, moves and shows that
 * one image on request. Init must come first: until it has made the image, the show and hide calls
 * do nothing.
 */
#include "game/tutorials/tutorial_camera_canvas.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/tasks/awaitables.hpp"

namespace Velmora::Tutorials {

engine::Task<void> TutorialCameraCanvas::Init(const std::string& glowSprite) {
  group = gameObject().AddComponent<engine::CanvasGroup>();
  group->alpha = 0;
  group->blocksRaycasts = false;
  engine::GameObject* glowObject = engine::GameObject::CreateUI("Glow", &gameObject());
  glow = glowObject->AddComponent<engine::Image>();
  glow->sprite = glowSprite;
  glow->raycastTarget = false;
  glowObject->SetActive(false);
  co_await engine::Yield();
}

void TutorialCameraCanvas::ShowCarGlowAtPosition(engine::Color color, engine::Vector3 position) {
  if (glow == nullptr) return;
  glow->color = color;
  // The z is dropped, so a car at (2, 3, 7) gets its glow at (2, 3, 0).
  glow->gameObject().transform().SetPosition({position.x, position.y, 0});
  glow->gameObject().SetActive(true);
}

void TutorialCameraCanvas::HideCarGlow() {
  if (glow != nullptr) glow->gameObject().SetActive(false);
}

}  // namespace Velmora::Tutorials
