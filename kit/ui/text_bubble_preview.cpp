/*
 * Plays a timed bubble on the container and keeps IsDisplaying in step with it.
 */
#include "kit/ui/text_bubble_preview.hpp"

#include "engine/core/game_object.hpp"
#include "engine/platform/haptic_feedback.hpp"
#include "kit/ui/bubble_show.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace ZIDeroRor::UI {

void TextBubblePreview::Setup(const std::string& textValue) {
  if (engine::Text* label = displayedText.get()) label->text = textValue;
}

void TextBubblePreview::ShowBubble() {
  UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  ShowBubble(nullptr);
}

void TextBubblePreview::ShowBubble(std::function<void()> OnComplete) {
  // Without a container nothing plays and OnComplete is never called.
  if (container == nullptr) return;
  IsDisplaying = true;
  PlayBubbleShow(gameObject(), *container, DisplayDuration, [this, OnComplete = std::move(OnComplete)] {
    // Cleared before the callback, so a show started inside OnComplete keeps its own true flag.
    IsDisplaying = false;
    if (OnComplete) OnComplete();
  });
}

void TextBubblePreview::KillBubble() {
  if (container != nullptr) EndBubbleShow(*container);
}

}  // namespace ZIDeroRor::UI
