/*
 * Fills a bundle card from its package and the shop's assets. Init lets the base take the package,
 * then writes title, sale badge, icon and panel look, each part skipped when its handle is unset.
 * InitRewards reorders the rewards and spreads them over the coin label, the lives row and the
 * items row, with texts and sprites from the shop's item catalogue when there is one.
 */
#include "kit/ui/ui_shop_bundle_package.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

using ZIDeroRor::Data::Item;
using ZIDeroRor::Data::ItemType;

namespace {
bool IsBooster(ItemType type) { return type == ItemType::Shuffle || type == ItemType::Magnet || type == ItemType::ExtraSlot; }

// Adds one reward view under a row. A missing template or row means no view, so a card may leave
// either out.
void AddView(const engine::Template<ShopRewardItemView>& view, engine::GameObject* parent, const std::string& sprite,
             const std::string& amount) {
  if (!view || !parent) return;
  ShopRewardItemView* made = engine::Instantiate(view, parent);
  if (made->icon) made->icon->sprite = sprite;
  if (made->amountText) made->amountText->text = amount;
}
}  // namespace

void UIShopBundlePackage::Init(std::shared_ptr<ShopPackage> package, const ShopSO* so) {
  BaseUIShopPackage::Init(std::move(package), so);
  // The argument has been moved from by now, so the package is reached through the member alone;
  // it must not be null here.
  const ShopPackageConfig& config = shopPackage->Config;
  if (titleText) titleText->text = config.PackageName;
  if (saleText) {
    if (!config.SaleDescription.empty()) saleText->text = config.SaleDescription;
    // The badge is the sale text's parent object, so an empty description hides the whole badge
    // and not just its words.
    if (engine::GameObject* badge = saleText->gameObject().parent()) badge->SetActive(!config.SaleDescription.empty());
  }
  // Title and badge need only the common config and are already set; what follows needs the
  // bundle's own fields, so another kind of package stops here.
  const auto* bundle = dynamic_cast<const ShopBundlePackage*>(shopPackage.get());
  if (!bundle) {
    engine::Log::Error("Cannot cast to ShopBundlePackage");
    return;
  }
  if (icon) {
    if (!bundle->IconSprite.empty()) icon->sprite = bundle->IconSprite;
    icon->gameObject().SetActive(!bundle->IconSprite.empty());
  }
  // With no shop data, or no panel for this colour, the frames and the title keep their authored
  // look.
  if (const ShopBundlePanelSO* panel = shopSO ? shopSO->GetShopBundleUI(bundle->Color) : nullptr) {
    if (panelFrameImage) panelFrameImage->sprite = panel->panelFrameSprite;
    if (topFrameImage) topFrameImage->sprite = panel->panelTopSprite;
    if (bottomFrameImage) bottomFrameImage->sprite = panel->panelBotSprite;
    if (titleText) titleText->material = panel->fontMaterial;
  }
}

void UIShopBundlePackage::OnTakeButtonClick() {
  // An empty id is refused with a log entry naming this card's object, and the base never sees the
  // click.
  if (!shopPackage || shopPackage->Config.PackageId.empty()) {
    engine::Log::Error(gameObject().name() + ": the bundle card has no package id to take");
    return;
  }
  BaseUIShopPackage::OnTakeButtonClick();
}

void UIShopBundlePackage::InitRewards(std::vector<Item>& items) {
  // Each chosen reward goes to the front in list order, so the chosen end up first, the last one leading.
  std::vector<Item> ordered = items;
  // The loop walks the untouched input while the copy changes, so its iterators stay valid. With
  // isSortReward, coin, shuffle, magnet becomes shuffle, coin, magnet and then magnet, shuffle,
  // coin; without it, the rewards that are not boosters move instead.
  for (const Item& item : items) {
    if (IsBooster(item.Type) != isSortReward) continue;
    ordered.erase(std::find(ordered.begin(), ordered.end(), item));
    ordered.insert(ordered.begin(), item);
  }
  // The new order is written back, so the caller's list changes too.
  items = ordered;

  bool hasCoin = false;
  bool hasLives = false;
  const ZIDeroRor::Data::ItemSO* catalogue = shopSO ? &shopSO->ItemSO : nullptr;
  for (const Item& item : items) {
    // Gets no view in either row, but stays in the list.
    if (item.Type == ItemType::RemoveAds) continue;
    const std::string amount = catalogue ? catalogue->GetAmountItem(item) : std::to_string(item.Amount);
    const std::string sprite = catalogue ? catalogue->GetRewardSprite(item.Type) : std::string();
    if (item.Type == ItemType::Coin) {
      hasCoin = true;
      if (CoinText) CoinText->text = amount;
    } else if (item.Type == ItemType::InfiniteHeart) {
      hasLives = true;
      AddView(lifeViewTemplate, rewardsLifeParent.get(), sprite, amount);
    } else {
      // The row reads "x3": the catalogue's text, with the "x" it does not give itself.
      const bool prefixed = catalogue != nullptr && !catalogue->GetPrefix(item.Type).empty();
      AddView(itemViewTemplate, rewardsItemsParent.get(), sprite, prefixed ? amount : "x" + amount);
    }
  }
  // The label and the lives row are switched both ways, so a card without such a reward shows no
  // leftover amount or empty row.
  if (CoinText) CoinText->gameObject().SetActive(hasCoin);
  if (rewardsLifeParent) rewardsLifeParent->SetActive(hasLives);
}
