#include "kit/data/item_so.hpp"

#include "engine/core/log.hpp"
#include "kit/core/date_time_extensions.hpp"
#include "engine/core/saturating.hpp"

namespace ZIDeroRor::Data {

const ItemSOReference* ItemSO::GetReference(ItemType type) const {
  for (const ItemSOReference& reference : items)
    if (reference.type == type) return &reference;
  return nullptr;
}

const ItemSOReference* ItemSO::Require(ItemType type) const {
  const ItemSOReference* reference = GetReference(type);
  if (reference == nullptr)
    engine::Log::Error("The item catalogue has no entry for item type " +
                       std::to_string(static_cast<std::int32_t>(type)));
  return reference;
}

Sprite ItemSO::GetSprite(ItemType type) const {
  const ItemSOReference* reference = Require(type);
  return reference ? reference->itemSprite : Sprite{};
}

Sprite ItemSO::GetRewardSprite(ItemType type) const {
  const ItemSOReference* reference = Require(type);
  return reference ? reference->rewardSprite : Sprite{};
}

std::string ItemSO::GetPrefix(ItemType type) const {
  const ItemSOReference* reference = Require(type);
  return reference ? reference->prefix : std::string{};
}

std::string ItemSO::GetAmountItem(const Item& item) const {
  if (item.Type == ItemType::RemoveAds) return {};
  return GetAmountItem(item.Type, item.Amount);
}

std::string ItemSO::GetAmountItem(ItemType type, std::int32_t amount) const {
  if (type == ItemType::InfiniteHeart)
    return DateTimeExtensions::ToTime(engine::SaturatingMultiply(amount, 60), TimeFormat::Short);
  return GetPrefix(type) + std::to_string(amount);
}

Sprite ItemSO::GetCoinStackSprite(CoinStackSize size) const {
  for (const CoinStackSprite& stack : coinStackSprites)
    if (stack.Size == size) return stack.sprite;
  if (coinStackSprites.empty()) {
    engine::Log::Error("The item catalogue has no coin-pile pictures");
    return {};
  }
  return coinStackSprites.front().sprite;
}

}  // namespace ZIDeroRor::Data
