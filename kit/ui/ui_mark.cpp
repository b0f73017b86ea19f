/*
 * Sets or tweens the scale of one graphic between 0 and 1, with the graphic itself as the id of
 * its tweens.
 */
#include "kit/ui/ui_mark.hpp"

#include "engine/tween/tweens.hpp"

namespace ZIDeroRor::UI {

void UIMark::SetDone(bool isDone, bool isAnimation) {
  if (doneTrans == nullptr) return;
  const float shown = isDone ? 1.0f : 0.0f;
  engine::Tweens::Kill(doneTrans);  // a running pop would override an instant set
  if (!isAnimation) {
    doneTrans->localScale = {shown, shown, shown};
    return;
  }
  // The start is the opposite end, whatever the scale is now: done runs 0 to 1, not done runs 1 to
  // 0.
  const float from = 1 - shown;
  doneTrans->localScale = {from, from, from};
  engine::Tweens::Scale(*doneTrans, shown, scaleDuration)
      .SetEase(isDone ? engine::Ease::OutBack : engine::Ease::InBack)
      .SetId(doneTrans);
}

}  // namespace ZIDeroRor::UI
