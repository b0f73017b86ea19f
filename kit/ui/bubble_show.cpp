/*
 * Plays a bubble's pop, hold and shrink as one sequence whose id is the container's address, so a
 * restart or EndBubbleShow can find it without the returned handle.
 */
#include "kit/ui/bubble_show.hpp"

#include "engine/tween/tweens.hpp"

namespace ZIDeroRor::UI {
namespace {
constexpr float kPopSeconds = 0.5f;
}

engine::Sequence PlayBubbleShow(engine::GameObject& bubble, engine::Transform& container, float displayDuration,
                                std::function<void()> onEnd) {
  const engine::TweenId id(&container);
  // Rewind has to come before Kill, since a killed sequence can no longer put the scale back.
  engine::Tweens::Rewind(id);
  engine::Tweens::Kill(id);  // rewound, the older show would only wait paused
  bubble.SetActive(true);
  engine::Sequence sequence = engine::Sequence::Create();
  sequence.SetId(id);
  sequence.SetTarget(&bubble);  // gone with the bubble, never calling back into it
  sequence.Append(engine::Tweens::Scale(container, 1.0f, kPopSeconds).SetEase(engine::Ease::OutBack))
      .AppendInterval(displayDuration)
      .Append(engine::Tweens::Scale(container, 0.0f, kPopSeconds).SetEase(engine::Ease::InBack));
  engine::GameObject* object = &bubble;
  sequence.OnComplete([object, onEnd = std::move(onEnd)] {
    object->SetActive(false);
    if (onEnd) onEnd();
  });
  return sequence;
}

// The true completes the sequence rather than just stopping it, so the scale reaches 0 and
// OnComplete still deactivates the bubble and calls onEnd.
void EndBubbleShow(engine::Transform& container) { engine::Tweens::Kill(engine::TweenId(&container), true); }

}  // namespace ZIDeroRor::UI
