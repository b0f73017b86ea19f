/*
 * Sets the bubble's text and plays its pop-in, hold and pop-out as one sequence.
 */
#include "game/features/profile/bubble_profile.hpp"

#include "engine/core/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui_tweens.hpp"

void BubbleProfile::SetText(const std::string& value) {
  if (text != nullptr) text->text = value;
}

void BubbleProfile::ShowBubble() {
  if (bubble == nullptr || canvasGroup == nullptr) return;
  // A repeated call restarts from zero scale instead of running beside the old sequence, which has
  // the bubble as its id.
  engine::Tweens::Kill(bubble);
  canvasGroup->alpha = 1;
  bubble->localScale = {0, 0, 0};
  engine::Handle<BubbleProfile> self(this);
  engine::Sequence::Create()
      .Append(engine::Tweens::Scale(*bubble, 1, kScaleSeconds).SetEase(engine::Ease::OutBack))
      .AppendInterval(displayDuration)
      .Append(engine::Tweens::Scale(*bubble, 0, kScaleSeconds).SetEase(engine::Ease::InBack))
      .AppendCallback([self] {
        // The handle covers a component destroyed before the sequence ends.
        if (BubbleProfile* shown = self.get()) shown->canvasGroup->alpha = 0;
      })
      .SetId(bubble);
}
