#pragma once
// ItemUI: the small view of one item: its icon, an amount label and an
// optional background, filled from the item catalogue. Recycle asks whoever
// listens (the spawner that handed the view out) to take it back.
// ParticleItemUI: an item view with authored show and hide reactions and two
// child objects, the item and its light, switched when the item is revealed.
// The images, label and child objects are authored parts of the view's own
// object tree. Main thread only.

#include <cstdint>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/graphics.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/data/item.hpp"
#include "kit/data/item_so.hpp"

namespace ZIDeroRor::UI {

class ItemUI : public engine::Component {
 public:
  using ItemType = Data::ItemType;
  using Sprite = Data::Sprite;

  MulticastEvent<ItemUI*> OnRequestRecycle;
  engine::Handle<engine::Image> background;  // may be absent
  engine::Handle<engine::Image> itemSprite;
  engine::Handle<engine::Text> quantity;

  engine::RectTransform* RectTransform() const { return gameObject().rectTransform(); }
  engine::Vector3 ItemSpritePosition() const;
  virtual engine::Transform* IconTransform() const;

  virtual void Recycle();
  // An empty `quantityText` hides the label (its old text stays); an empty
  // `iconBackground` switches the background off.
  virtual void Init(const Sprite& icon, const std::string& quantityText, const Sprite& iconBackground);
  // The reward picture and the catalogue's amount text; the label's
  // visibility and the background stay as they are.
  virtual void Init(ItemType type, std::int32_t amount, const Data::ItemSO& itemSO);
  // The same with the item picture when `useRewardSprite` is false.
  virtual void Init(ItemType type, std::int32_t amount, const Data::ItemSO& itemSO, bool useRewardSprite);
  void Init(const Data::Item& item, const Data::ItemSO& itemSO) { Init(item.Type, item.Amount, itemSO); }
  void Init(const Data::Item& item, const Data::ItemSO& itemSO, bool useRewardSprite) {
    Init(item.Type, item.Amount, itemSO, useRewardSprite);
  }

  void SetBackGroundSprite(const Sprite& iconBackground);
  void SetItemSprite(const Sprite& icon);
  void SetFontMaterial(const std::string& material);
  void SetScale(engine::Vector3 scale);
  ItemUI& SetSizeDelta(engine::Vector2 size);
  void SetSizeDeltaByRef(engine::Vector2 size) { SetSizeDelta(size); }
};

class ParticleItemUI : public ItemUI {
 public:
  MulticastEvent<> onShow;
  MulticastEvent<> onHide;
  engine::GameObject* itemObject = nullptr;
  engine::GameObject* lightObject = nullptr;

  using ItemUI::Init;
  virtual void Init() {}
  virtual void Show() { onShow.Invoke(); }
  virtual void Hide() { onHide.Invoke(); }
  // The item shows, its light goes.
  void ActiveItemObject();
};

}  // namespace ZIDeroRor::UI
