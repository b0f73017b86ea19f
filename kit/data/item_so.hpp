#pragma once
// ItemSO: the item catalogue, a config asset with authored contents: per item
// type its icon, reward picture and amount prefix, plus coin-pile pictures.
// Pictures are named by their sprite keys. A lookup of a type the catalogue
// lacks is logged as an error and gives an empty text.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/fields.hpp"
#include "kit/data/item.hpp"
#include "kit/data/qd_config_asset.hpp"

namespace ZIDeroRor::Data {

using Sprite = std::string;

enum class CoinStackSize : std::int32_t { Small = 10, Medium = 20, Large = 30, ExtraLarge = 40, Mega = 50, Gigantic = 60 };

struct ItemSOReference {
  ItemType type = ItemType::None;
  Sprite itemSprite;
  Sprite rewardSprite;
  std::string prefix;  // put before an amount
  const Sprite& RewardSprite() const { return rewardSprite; }
};
VELMORA_FIELDS(ItemSOReference, type, itemSprite, rewardSprite, prefix)

struct CoinStackSprite {
  CoinStackSize Size = CoinStackSize::Small;
  Sprite sprite;
};
VELMORA_FIELDS(CoinStackSprite, Size, sprite)

class ItemSO : public QDUtilities::QDConfigAssetOf<ItemSO> {
 public:
  std::vector<ItemSOReference> items;
  std::vector<CoinStackSprite> coinStackSprites;
  Sprite MasterPassCupSprite;

  // The first entry of that type, or null.
  const ItemSOReference* GetReference(ItemType type) const;
  bool ContainsType(ItemType type) const { return GetReference(type) != nullptr; }
  Sprite GetSprite(ItemType type) const;
  Sprite GetRewardSprite(ItemType type) const;
  std::string GetPrefix(ItemType type) const;
  // RemoveAds: empty; InfiniteHeart: the minutes as a short time; else prefix + amount.
  std::string GetAmountItem(const Item& item) const;
  // InfiniteHeart: the short time; every other type (RemoveAds too): prefix + amount.
  std::string GetAmountItem(ItemType type, std::int32_t amount) const;
  Sprite GetCoinStackSprite(CoinStackSize size) const;

 private:
  const ItemSOReference* Require(ItemType type) const;
};
VELMORA_FIELDS(ItemSO, items, coinStackSprites, MasterPassCupSprite)

}  // namespace ZIDeroRor::Data
