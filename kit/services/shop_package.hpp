#pragma once
// ShopPackage and its kinds: a catalogue entry, its row (`Config`) and the
// card templates the lists build from. Granting claims every reward in list
// order, announces remove-ads, and shows the rewards popup through the shop
// manager's hook; the lost-level grant waits for that popup to hide.
// Packages are shared by the catalogue lists; Clone makes an independent copy
// (the remote rows build new packages from the default templates).

#include <memory>
#include <string>

#include "engine/tasks/task.hpp"
#include "kit/services/shop_package_config.hpp"

class ShopPackage {
 public:
  ShopPackageConfig Config;
  std::string ShopCardTemplate;  // template names of the card views
  std::string LoseCardTemplate;

  virtual ~ShopPackage() = default;
  virtual std::shared_ptr<ShopPackage> Clone() const = 0;

  // Nothing when the package grants nothing.
  virtual engine::Task<void> GrantRewards(std::string packageId);
  virtual engine::Task<void> GrantRewardsInLostLevel(std::string packageId);
  virtual void SetRandomUISettings() {}

  bool ContainRemoveAds() const { return Config.ContainRewardType(ZIDeroRor::Data::ItemType::RemoveAds); }

 protected:
  // Claims and announces; the popup's task, which ends when it hides.
  engine::Task<void> Grant();
};

template <class Self>
class ShopPackageOf : public ShopPackage {
 public:
  std::shared_ptr<ShopPackage> Clone() const override { return std::make_shared<Self>(static_cast<const Self&>(*this)); }
};

class ShopCoinPackage : public ShopPackageOf<ShopCoinPackage> {
 public:
  std::string IconSprite;
};

class ShopRemoveAdsPackage : public ShopPackageOf<ShopRemoveAdsPackage> {};

class ShopBundlePackage : public ShopPackageOf<ShopBundlePackage> {
 public:
  std::int32_t Color = 0;  // a BundleUIColor, or 5: no panel
  std::string IconSprite;
  UIPackageType type = UIPackageType::Bundle;

  void SetRandomUISettings() override;
};
