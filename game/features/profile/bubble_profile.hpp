#pragma once
// Bubble: a tip that shows for a moment. BubbleProfile is the picker entry's
// tip with the image's unlock condition: ShowBubble pops it up (scale 0 to 1
// in 0.5 s, out-back), holds it `displayDuration`, then shrinks it away (in
// 0.5 s, in-back). It starts shrunk; while shrunk its group is see-through as well, so a view
// of the screen lists the tip only while a player sees it. The picker's
// pages do not scroll, so the tip never has to hide from a scrolled edge.

#include <string>

#include "engine/core/component.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphics.hpp"

class Bubble : public engine::Component {
 public:
  virtual void ShowBubble() = 0;
};

class BubbleProfile : public Bubble {
 public:
  static constexpr float kScaleSeconds = 0.5f;

  engine::Text* text = nullptr;
  engine::CanvasGroup* canvasGroup = nullptr;
  engine::Transform* bubble = nullptr;
  float displayDuration = 0.5f;

  void SetText(const std::string& value);
  void ShowBubble() override;
};
