/*
 * Fills cards that show a single reward amount. The shared Init sets icon, sale text and name from
 * a coin package and passes its first reward to ShowFirstReward, which each card overrides to
 * write its own label. InitRewards writes the same label from a reward list, picking the entry by
 * type instead of by position.
 */
#include "kit/ui/ui_shop_coin_package.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

using ZIDeroRor::Data::Item;
using ZIDeroRor::Data::ItemType;

namespace {
// Returns a pointer into the given vector, or null when no item has the type; it holds only while
// the vector is left unchanged.
const Item* FirstOf(const std::vector<Item>& items, ItemType type) {
  const auto found = std::find_if(items.begin(), items.end(), [type](const Item& item) { return item.Type == type; });
  return found == items.end() ? nullptr : &*found;
}
// An amount of 30 reads "30m".
std::string Minutes(std::int32_t amount) { return std::to_string(amount) + "m"; }
}  // namespace

void UIShopSinglePackage::Init(std::shared_ptr<ShopPackage> package, const ShopSO* so) {
  BaseUIShopPackage::Init(std::move(package), so);
  const auto* coins = dynamic_cast<const ShopCoinPackage*>(shopPackage.get());
  if (!coins) {
    engine::Log::Error("Cannot cast to ShopCoinPackage");
    return;
  }
  if (icon) icon->sprite = coins->IconSprite;
  // Passes the first reward whatever its type; with an empty list the label is left alone.
  if (!coins->Config.Rewards.empty()) ShowFirstReward(coins->Config.Rewards.front());
  // The badge keeps its authored state unless it is shown and there is a text for it.
  if (gSale && gSale->activeSelf() && !coins->Config.SaleDescription.empty() && saleText) {
    saleText->text = coins->Config.SaleDescription;
  }
  // An empty name keeps the text already on the card.
  if (packageNameText && !coins->Config.PackageName.empty()) packageNameText->text = coins->Config.PackageName;
}

void UIShopCoinPackage::ShowFirstReward(const Item& item) {
  if (coinText) coinText->text = std::to_string(item.Amount);
}

void UIShopCoinPackage::InitRewards(std::vector<Item>& items) {
  const Item* coin = FirstOf(items, ItemType::Coin);
  // A coin card without a coin reward is logged as an error and its label stays as it was; the
  // lives card skips the same case silently.
  if (!coin) {
    engine::Log::Error("Cannot find coin item");
    return;
  }
  if (coinText) coinText->text = std::to_string(coin->Amount);
}

void UIShopLivePackage::ShowFirstReward(const Item& item) {
  if (liveText) liveText->text = Minutes(item.Amount);
}

void UIShopLivePackage::InitRewards(std::vector<Item>& items) {
  if (const Item* lives = FirstOf(items, ItemType::InfiniteHeart); lives && liveText) liveText->text = Minutes(lives->Amount);
}
