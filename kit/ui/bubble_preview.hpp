#pragma once
// BubblePreview: a speech bubble showing a row of reward item views in its
// container, popping up on ShowBubble and shrinking away by itself (see
// bubble_show.hpp). Views come either from an ItemUISpawner (given back to it
// on the next Setup) or from the bubble's own template (destroyed on the next
// Setup). SideBubblePreview also widens the container to DefaultWidth per
// reward. The bubble holds the views it shows; they live in its container.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/template.hpp"
#include "engine/core/transform.hpp"
#include "kit/data/item.hpp"
#include "kit/data/item_so.hpp"
#include "kit/ui/item_ui.hpp"
#include "kit/ui/item_ui_spawner.hpp"

namespace ZIDeroRor::UI {

class BubblePreview : public engine::Component {
 public:
  engine::Template<ItemUI> itemPf;
  engine::RectTransform* container = nullptr;
  float DisplayDuration = 1.5f;
  std::vector<engine::Handle<ItemUI>> list;  // in reward order

  virtual void Setup(const std::vector<Data::Item>& rewards, const Data::ItemSO& itemSOConfig, ItemUISpawner& spawner);
  virtual void Setup(const std::vector<Data::Item>& rewards, const Data::ItemSO& itemSOConfig, bool useRewardSprite);
  void ShowBubble();
  // Ends the running show at once, shrunk and inactive.
  void KillBubble();
};

class SideBubblePreview : public BubblePreview {
 public:
  float DefaultWidth = 0;  // UI units per reward

  void Setup(const std::vector<Data::Item>& rewards, const Data::ItemSO& itemSOConfig, ItemUISpawner& spawner) override;
  // Always with the reward pictures.
  void Setup(const std::vector<Data::Item>& rewards, const Data::ItemSO& itemSOConfig, bool useRewardSprite) override;

 private:
  void FitWidth(std::size_t rewards);
};

}  // namespace ZIDeroRor::UI
