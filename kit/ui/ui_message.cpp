/*
 * Runs a toast line as one tween sequence and builds the template such lines are made from. Show
 * writes the text and hands over to Play, which resets the panel's position and the group's alpha
 * before the tweens start, so a reused line begins from the same state.
 */
#include "kit/ui/ui_message.hpp"

#include "engine/core/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui_tweens.hpp"
#include "kit/core/ui_rect_extensions.hpp"

namespace ZIDeroRor::UI {

void UIMessage::Start() {
  if (panel != nullptr) {
    UIRectExtensions::SetLeft(*panel, 0);
    UIRectExtensions::SetRight(*panel, 0);
  }
  gameObject().transform().localScale = {1, 1, 1};
}

void UIMessage::Show(const std::string& text, std::function<void()> callback) {
  if (engine::Text* label = message.get()) label->text = text;
  Play(std::move(callback));
}

void UIMessage::Play(std::function<void()> callback) {
  engine::CanvasGroup* group = canvasGroup.get();
  // With no panel or group there is nothing to animate, but the callback still runs, at once, so a
  // caller waiting for the end gets it.
  if (panel == nullptr || group == nullptr) {
    if (callback) callback();
    return;
  }
  panel->anchoredPosition = initialPosition;
  group->alpha = 0;
  engine::RectTransform* rect = panel;
  // Measured from initialPosition, not from where the panel stands: y 100 with height 50 ends at
  // 150.
  const float top = initialPosition.y + height;
  engine::Tween rise = engine::Tweens::To([rect] { return rect->anchoredPosition.y; },
                                          [rect](float y) { rect->anchoredPosition.y = y; }, top, duration);
  rise.SetEase(ease);
  engine::Sequence sequence = engine::Sequence::Create();
  // Join sets the rise beside the fade-in, and the second fade follows both: with duration 0.4 the
  // line is fully up at 0.4 s and gone at 0.6 s.
  sequence.Append(engine::Tweens::Fade(*group, 1, duration))
      .Join(rise)
      .Append(engine::Tweens::Fade(*group, 0, duration * 0.5f));
  sequence.SetTarget(&gameObject());
  if (callback) sequence.OnComplete(std::move(callback));
}

engine::Template<UIMessage> MakeUIMessageTemplate(UIMessageLook look) {
  // The look is captured by value, since the argument is gone once this function has returned and
  // the builder can run later.
  return {"Message", [look](engine::GameObject* parent) {
            engine::GameObject* object = engine::GameObject::CreateUI("Message", parent);
            auto* line = object->AddComponent<UIMessage>();
            line->message = object->AddComponent<engine::Text>();
            line->canvasGroup = object->AddComponent<engine::CanvasGroup>();
            line->panel = object->rectTransform();
            line->panel->anchorMin.x = 0;  // stretched across its parent's width
            line->panel->anchorMax.x = 1;
            line->height = look.height;
            line->duration = look.duration;
            line->ease = look.ease;
            line->initialPosition = look.initialPosition;
            return line;
          }};
}

}  // namespace ZIDeroRor::UI
