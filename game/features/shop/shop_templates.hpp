#pragma once
// The shop's templates: the shop scroll screen (its free pack card and its
// sections), the package rewards popup, and the card templates the shipped
// catalogue names ("UIShopCoinPackage", "UIShopLivePackage",
// "UIShopBundlePackage", "UIShopRemoveAdsPackage").

namespace Velmora::Features::Shop {

void RegisterShopTemplates();

}  // namespace Velmora::Features::Shop
