/*
 * Fills a preview bubble with one view per reward and starts or ends its show. Each Setup first
 * clears the views in the list, then builds new ones in reward order. The side variant runs the
 * same fill and then sets the container's width from the reward count.
 */
#include "kit/ui/bubble_preview.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "kit/ui/bubble_show.hpp"

namespace ZIDeroRor::UI {

void BubblePreview::Setup(const std::vector<Data::Item>& rewards, const Data::ItemSO& itemSOConfig,
                          ItemUISpawner& spawner) {
  // The list does not record where a view came from: this overload releases all of them to the
  // spawner it is given, so they must have come from that spawner.
  for (const engine::Handle<ItemUI>& view : list)
    if (ItemUI* shown = view.get()) spawner.Release(shown);
  list.clear();
  for (const Data::Item& reward : rewards) {
    ItemUI* view = spawner.SpawnParticle();
    // When the spawner has no view to give, the row ends early; views already placed stay listed
    // for the next Setup.
    if (view == nullptr) return;
    view->gameObject().SetParent(container != nullptr ? &container->gameObject() : &gameObject(), false);
    view->Init(reward, itemSOConfig);
    list.emplace_back(view);
  }
}

void BubblePreview::Setup(const std::vector<Data::Item>& rewards, const Data::ItemSO& itemSOConfig,
                          bool useRewardSprite) {
  for (const engine::Handle<ItemUI>& view : list)
    if (ItemUI* shown = view.get()) engine::Destroy(&shown->gameObject());
  list.clear();
  for (const Data::Item& reward : rewards) {
    ItemUI* view = engine::Instantiate(itemPf, container != nullptr ? &container->gameObject() : &gameObject());
    view->Init(reward, itemSOConfig, useRewardSprite);
    list.emplace_back(view);
  }
}

void BubblePreview::ShowBubble() {
  // With the default DisplayDuration of 1.5 the whole show takes 2.5 s, as growing and shrinking
  // add 0.5 s each.
  if (container != nullptr) PlayBubbleShow(gameObject(), *container, DisplayDuration, {});
}

void BubblePreview::KillBubble() {
  if (container != nullptr) EndBubbleShow(*container);
}

void SideBubblePreview::Setup(const std::vector<Data::Item>& rewards, const Data::ItemSO& itemSOConfig,
                              ItemUISpawner& spawner) {
  BubblePreview::Setup(rewards, itemSOConfig, spawner);
  FitWidth(rewards.size());
}

void SideBubblePreview::Setup(const std::vector<Data::Item>& rewards, const Data::ItemSO& itemSOConfig,
                              bool /*useRewardSprite*/) {
  BubblePreview::Setup(rewards, itemSOConfig, true);
  FitWidth(rewards.size());
}

void SideBubblePreview::FitWidth(std::size_t rewards) {
  // A DefaultWidth of 100 with three rewards gives 300; an empty list gives 0.
  if (container != nullptr) container->sizeDelta.x = DefaultWidth * static_cast<float>(rewards);
}

}  // namespace ZIDeroRor::UI
