#pragma once
// The single-reward cards: coins (UIShopCoinPackage) and minutes of unlimited
// lives (UIShopLivePackage). Both need a ShopCoinPackage for the icon; on any
// other package they log the cast error and show only what the base set.

#include "engine/core/game_object.hpp"
#include "kit/ui/base_ui_shop_package.hpp"

class UIShopSinglePackage : public BaseUIShopPackage {
 public:
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Text> packageNameText;
  engine::Handle<engine::GameObject> gSale;
  engine::Handle<engine::Text> saleText;

  void Init(std::shared_ptr<ShopPackage> package, const ShopSO* so) override;

 protected:
  // The amount text of the first reward, written by Init.
  virtual void ShowFirstReward(const ZIDeroRor::Data::Item& item) = 0;
};

class UIShopCoinPackage : public UIShopSinglePackage {
 public:
  engine::Handle<engine::Text> coinText;
  UIPackageType PackageType() const override { return UIPackageType::Single; }

 protected:
  void ShowFirstReward(const ZIDeroRor::Data::Item& item) override;
  void InitRewards(std::vector<ZIDeroRor::Data::Item>& items) override;
};

class UIShopLivePackage : public UIShopSinglePackage {
 public:
  engine::Handle<engine::Text> liveText;
  UIPackageType PackageType() const override { return UIPackageType::Lives; }

 protected:
  void ShowFirstReward(const ZIDeroRor::Data::Item& item) override;
  void InitRewards(std::vector<ZIDeroRor::Data::Item>& items) override;
};
