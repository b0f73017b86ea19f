#pragma once
// ShopSO: the visuals of the shop cards: one panel look per bundle colour and
// the item catalogue the reward rows read. A colour without a panel (the
// sixth value a remote bundle can draw) keeps the card's template look.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/fields.hpp"
#include "kit/data/item_so.hpp"
#include "kit/services/shop_package_config.hpp"

struct ShopBundlePanelSO {
  BundleUIColor panel = BundleUIColor::Red;
  std::string panelFrameSprite;
  std::string panelTopSprite;
  std::string panelBotSprite;
  std::string fontMaterial;
};
VELMORA_FIELDS(ShopBundlePanelSO, panel, panelFrameSprite, panelTopSprite, panelBotSprite, fontMaterial)

class ShopSO {
 public:
  std::vector<ShopBundlePanelSO> bundlePanels;
  ZIDeroRor::Data::ItemSO ItemSO;

  // The first panel of that colour, or null.
  const ShopBundlePanelSO* GetShopBundleUI(std::int32_t color) const {
    for (const auto& panel : bundlePanels) {
      if (static_cast<std::int32_t>(panel.panel) == color) return &panel;
    }
    return nullptr;
  }
};
VELMORA_FIELDS(ShopSO, bundlePanels, ItemSO)
