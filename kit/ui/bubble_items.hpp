#pragma once
// BubbleItems: a bubble of item views made from its own template. Init fills
// it (hidden at scale 0); ShowBubble pops it to 1 (0.5 s, OutBack) and, after
// displayDuration, shrinks it back (0.5 s, InBack); a new show stops the
// running one where it is. The views live under `bubble`, made and destroyed
// by this component.

#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/template.hpp"
#include "engine/core/transform.hpp"
#include "kit/data/item.hpp"
#include "kit/data/item_so.hpp"
#include "kit/ui/bubble.hpp"
#include "kit/ui/ui_item.hpp"

namespace ZIDeroRor::UI {

class BubbleItems : public Bubble {
 public:
  engine::Template<UIItem> pfUIItem;
  engine::Transform* bubble = nullptr;
  float displayDuration = 0.5f;

  void Init(const std::vector<Data::Item>& items, const Data::ItemSO* itemSo);
  void ShowBubble() override;
  const std::vector<engine::Handle<UIItem>>& Items() const { return _uiItems; }

 private:
  std::vector<engine::Handle<UIItem>> _uiItems;
};

}  // namespace ZIDeroRor::UI
