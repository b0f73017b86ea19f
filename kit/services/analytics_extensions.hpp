#pragma once
// AnalyticsExtensions: how an item is named in an analytics event: by its
// EarnName (Coin "coin", ExtraSlot "extra_slot", ...), or by the ItemType's
// own name for a type that has none (None, GoodsDeliveryBox).

#include <string>

#include "kit/data/item.hpp"

namespace ZIDeroRor::AnalyticsExtensions {

std::string ToEarnNameString(Data::ItemType type);

}  // namespace ZIDeroRor::AnalyticsExtensions
