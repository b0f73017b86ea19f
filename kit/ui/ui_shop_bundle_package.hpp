#pragma once
// UIShopBundlePackage: the card of a bundle: title, sale badge, icon, the
// panel look of its colour, the coin amount and two rows of reward views
// (boosters and other items; minutes of unlimited lives). With isSortReward
// the boosters come first.

#include "engine/core/game_object.hpp"
#include "engine/core/template.hpp"
#include "kit/ui/base_ui_shop_package.hpp"

// One reward in a bundle row: its picture and amount.
class ShopRewardItemView : public engine::Component {
 public:
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Text> amountText;
};

class UIShopBundlePackage : public BaseUIShopPackage {
 public:
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Image> topFrameImage;
  engine::Handle<engine::Image> bottomFrameImage;
  engine::Handle<engine::Image> panelFrameImage;
  engine::Handle<engine::Text> titleText;
  engine::Handle<engine::Text> saleText;
  engine::Handle<engine::Text> CoinText;
  engine::Handle<engine::GameObject> rewardsItemsParent;
  engine::Handle<engine::GameObject> rewardsLifeParent;
  engine::Template<ShopRewardItemView> itemViewTemplate;
  engine::Template<ShopRewardItemView> lifeViewTemplate;
  bool isSortReward = true;

  UIPackageType PackageType() const override { return UIPackageType::Bundle; }
  void Init(std::shared_ptr<ShopPackage> package, const ShopSO* so) override;
  void OnTakeButtonClick() override;

 protected:
  void InitRewards(std::vector<ZIDeroRor::Data::Item>& items) override;
};
