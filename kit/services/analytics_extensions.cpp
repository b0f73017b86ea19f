/*
 * Maps an item type to the parameter name under which analytics events carry its amount, through
 * one switch that returns an EarnName text or a literal.
 */
#include "kit/services/analytics_extensions.hpp"

#include "kit/services/analytics_names.hpp"

namespace ZIDeroRor::AnalyticsExtensions {

std::string ToEarnNameString(Data::ItemType type) {
  using Data::ItemType;
  switch (type) {
    case ItemType::Coin: return ToString(EarnName::coin);
    case ItemType::ExtraSlot: return ToString(EarnName::extra_slot);
    case ItemType::Magnet: return ToString(EarnName::magnet);
    case ItemType::Shuffle: return ToString(EarnName::shuffle);
    case ItemType::RemoveAds: return ToString(EarnName::remove_ads);
    case ItemType::InfiniteHeart: return ToString(EarnName::infinite_heart);
    case ItemType::Star: return ToString(EarnName::star);
    case ItemType::GiftBox: return ToString(EarnName::gift_box);
    case ItemType::None: return "None";
    case ItemType::GoodsDeliveryBox: return "GoodsDeliveryBox";
  }
  // Reached only by a value without a case above, such as a number cast to ItemType; 250 would be
  // named "250".
  return std::to_string(static_cast<int>(type));
}

}  // namespace ZIDeroRor::AnalyticsExtensions
