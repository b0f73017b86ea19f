#pragma once
// The item model: what the player owns, rewards and costs are lists of Item.
// ItemType has no name table: both JSON conventions write it as its number,
// and a number the game does not know yet still reads back.

#include <cstdint>

#include "engine/json/fields.hpp"
#include "engine/json/ranges.hpp"

namespace ZIDeroRor::Data {

enum class ItemType : std::int32_t {
  None = 0,
  Coin = 1,
  Shuffle = 2,
  Magnet = 3,
  ExtraSlot = 4,
  RemoveAds = 5,
  InfiniteHeart = 3000,  // minutes of unlimited lives
  Star = 10,
  GiftBox = 11,
  GoodsDeliveryBox = 12,
};

class Item {
 public:
  ItemType Type = ItemType::None;
  std::int32_t Amount = 0;  // never negative: balances change through engine::AddToBalance

  Item() = default;
  Item(ItemType type, std::int32_t amount) : Type(type), Amount(amount) {}
  Item Clone() const { return Item(Type, Amount); }
  bool operator==(const Item&) const = default;
};
VELMORA_FIELDS(Item, Type, Amount)
VELMORA_RANGES(Item, (Amount, 0, engine::json::kAnyAmount))

// The argument of the bus key UpdateItemData.
struct ItemData {
  ItemType Type = ItemType::None;
  std::int32_t AddAmount = 0;  // negative for a reduction
  std::int32_t Total = 0;      // the amount after the change
  bool IsClaimUI = false;

  ItemData() = default;
  ItemData(ItemType type, std::int32_t addAmount, std::int32_t amount, bool isClaimUI)
      : Type(type), AddAmount(addAmount), Total(amount), IsClaimUI(isClaimUI) {}
};

struct ItemUpdateData {
  ItemType type = ItemType::None;
  std::int32_t previousAmount = 0;
  std::int32_t currentAmount = 0;

  ItemUpdateData() = default;
  ItemUpdateData(ItemType type, std::int32_t previousAmount, std::int32_t currentAmount)
      : type(type), previousAmount(previousAmount), currentAmount(currentAmount) {}
};

}  // namespace ZIDeroRor::Data
