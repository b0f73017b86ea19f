#pragma once
// TutorialCameraCanvas: the dim canvas of the first level's tutorial, at the
// root of the "TutorialCameraCanvas" part. It dims the board (its group's
// opacity, 0 until faded in) and shows a glow in a car's colour under the car
// the player must tap. It takes no touches: the tap reaches the board.

#include <string>

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphics.hpp"

namespace Velmora::Tutorials {

class TutorialCameraCanvas : public engine::Component {
 public:
  engine::CanvasGroup* group = nullptr;
  engine::Image* glow = nullptr;

  // Opacity 0, the glow (picture `glowSprite`) hidden; then one frame.
  engine::Task<void> Init(const std::string& glowSprite);
  void ShowCarGlowAtPosition(engine::Color color, engine::Vector3 position);
  void HideCarGlow();
};

}  // namespace Velmora::Tutorials
