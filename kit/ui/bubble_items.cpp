/*
 * Rebuilds a set of item views and pops the bubble that holds them. Init and ShowBubble both do
 * nothing while bubble is unset. Init ends at scale 0, so the new views stay unseen until
 * ShowBubble grows the bubble.
 */
#include "kit/ui/bubble_items.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tweens.hpp"

namespace ZIDeroRor::UI {
namespace {
constexpr float kPopSeconds = 0.5f;
}

void BubbleItems::Init(const std::vector<Data::Item>& items, const Data::ItemSO* itemSo) {
  if (bubble == nullptr) return;
  // A handle whose view is already gone gives null and is skipped.
  for (const engine::Handle<UIItem>& view : _uiItems)
    if (UIItem* shown = view.get()) engine::Destroy(&shown->gameObject());
  _uiItems.clear();
  for (const Data::Item& value : items) {
    UIItem* view = engine::Instantiate(pfUIItem, &bubble->gameObject());
    view->Init(value, true, itemSo);
    _uiItems.emplace_back(view);
  }
  bubble->localScale = {0, 0, 0};
}

void BubbleItems::ShowBubble() {
  if (bubble == nullptr) return;
  const engine::TweenId id(bubble);
  engine::Tweens::Kill(id);
  engine::Transform* scaled = bubble;
  const float hold = displayDuration;
  engine::Tweens::Scale(*bubble, 1.0f, kPopSeconds)
      .SetEase(engine::Ease::OutBack)
      .SetId(id)
      .OnComplete([scaled, hold, id] {
        // The shrink carries the same id, so a new show can also stop it during the hold.
        engine::Tweens::Scale(*scaled, 0.0f, kPopSeconds).SetEase(engine::Ease::InBack).SetDelay(hold).SetId(id);
      });
}

}  // namespace ZIDeroRor::UI
