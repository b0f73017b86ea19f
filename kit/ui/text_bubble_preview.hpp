#pragma once
// TextBubblePreview: a speech bubble with one line of text, popping up on
// ShowBubble and shrinking away by itself (see bubble_show.hpp). IsDisplaying
// is true from the start of a show to its end, when its callback runs; a show
// started over by another never calls back.

#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/graphics.hpp"

namespace ZIDeroRor::UI {

class TextBubblePreview : public engine::Component {
 public:
  engine::RectTransform* container = nullptr;
  float DisplayDuration = 1.5f;
  engine::Handle<engine::Text> displayedText;
  bool IsDisplaying = false;

  void Setup(const std::string& textValue);
  // The click feedback first: a button binding's show.
  void ShowBubble();
  void ShowBubble(std::function<void()> OnComplete);
  void KillBubble();
};

}  // namespace ZIDeroRor::UI
