/*
 * Shows the package name on a remove-ads card and, in the derived card, a coin amount as well.
 * Init in the base card serves both; they differ in what InitRewards does with the reward list.
 */
#pragma once
// The remove-ads cards: the name alone (UIShopRemoveAdsPackage), or with the
// coins that come with it (UIShopRemoveAdsWithCoinPackage).

#include "kit/ui/base_ui_shop_package.hpp"

class UIShopRemoveAdsPackage : public BaseUIShopPackage {
 public:
  engine::Handle<engine::Text> nameText;
  UIPackageType PackageType() const override { return UIPackageType::RemoveAds; }
  void Init(std::shared_ptr<ShopPackage> package, const ShopSO* so) override {
    BaseUIShopPackage::Init(std::move(package), so);
    if (nameText && shopPackage) nameText->text = shopPackage->Config.PackageName;
  }

 protected:
  // Deliberately empty: this card has no place for a reward amount.
  void InitRewards(std::vector<ZIDeroRor::Data::Item>&) override {}
};

class UIShopRemoveAdsWithCoinPackage : public UIShopRemoveAdsPackage {
 public:
  engine::Handle<engine::Text> coinText;

 protected:
  void InitRewards(std::vector<ZIDeroRor::Data::Item>& items) override {
    // With several coin rewards the last one's amount stays; with none the label is left alone.
    for (const auto& item : items) {
      if (item.Type == ZIDeroRor::Data::ItemType::Coin && coinText) coinText->text = std::to_string(item.Amount);
    }
  }
};
