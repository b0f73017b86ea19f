#pragma once
// UIItem: a small icon-and-amount view of one item, filled from an item
// catalogue (the one passed in, else its own). Unlimited lives read as their
// short time; with a prefix the catalogue's prefix goes before the amount.

#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphics.hpp"
#include "kit/data/item.hpp"
#include "kit/data/item_so.hpp"

namespace ZIDeroRor::UI {

class UIItem : public engine::Component {
 public:
  const Data::ItemSO* item = nullptr;  // authored: the catalogue used when none is passed
  engine::Handle<engine::Image> iconImage;
  engine::Handle<engine::Text> amountText;
  engine::Handle<engine::CanvasGroup> canvasGroup;  // optional

  virtual void Init(const Data::Item& value, bool prefix, const Data::ItemSO* itemSO);
  virtual void Init(Data::ItemType type, std::int32_t amount, bool prefix, const Data::ItemSO* itemSO);
  virtual void SetAlpha(float alpha);
  engine::CanvasGroup* CanvasGroup() const { return canvasGroup.get(); }
};

}  // namespace ZIDeroRor::UI
