#pragma once
// OfferList: the shipped offers ("Config/OfferList"), one config each, in the
// order the controller initialises them; every one is a remove-ads bundle.

#include <string_view>
#include <vector>

#include "kit/data/qd_config_asset.hpp"
#include "kit/services/offer_remote_config_packs.hpp"

namespace Velmora::Features::Offers {

class OfferList : public ZIDeroRor::QDUtilities::QDConfigAssetOf<OfferList> {
 public:
  static constexpr std::string_view kResourcePath = "Config/OfferList";

  std::vector<ZIDeroRor::Offers::OfferConfig> Offers;
};
VELMORA_FIELDS(OfferList, Offers)

}  // namespace Velmora::Features::Offers
