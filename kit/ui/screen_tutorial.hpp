#pragma once
// ScreenTutorial: a plain tutorial screen with a pointing hand, for a screen
// that runs a first-time tutorial of its own: it shows this screen through
// the UI manager, puts the hand on what the player should tap, lifts the
// screen over the other UI (its canvas sorts on its own, by the given order)
// and plays the hand's select animation; once the player has tapped, it puts
// the sorting back and hides the screen. Its hide announces no return home
// and stops the hand's animation.

#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/animation.hpp"
#include "engine/ui/canvas.hpp"
#include "kit/ui/base_screen.hpp"

namespace ZIDeroRor::UI {

class ScreenTutorial : public BaseScreen {
 public:
  // The hand animation's trigger.
  static constexpr const char* kSelectTrigger = "Select";

  // Authored: the hand's rectangle, the screen's canvas and the hand's
  // animation controller.
  engine::RectTransform* hand = nullptr;
  engine::Canvas* canvas = nullptr;
  engine::Animator* _animator = nullptr;

  // Puts the hand at the world point (x, y, 0).
  void SetHandPosition(engine::Vector2 pos);
  // The canvas sorts on its own, at `sortOrder`.
  void SetOverrideCanvas(int sortOrder);
  // Back to the sorting of the UI it belongs to.
  void SetDefaultCanvasSorting();
  void PlaySelectAnimation();
  void Hide() override;

  // The authored parts on its object: the canvas, and the hand (image
  // "hand") with its animation controller, off until played.
  void BuildParts();
};

}  // namespace ZIDeroRor::UI
