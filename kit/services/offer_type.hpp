/*
 * Ties each offer kind to a fixed number for storage and to a name for text.
 */
#pragma once
// OfferType: the kinds of offer, saved and configured by number.

#include <cstdint>
#include <string>

#include "engine/json/enum_names.hpp"

namespace ZIDeroRor::Offers {

// Give a new kind a new number: with renumbering, a saved 2 would come back as another offer.
enum class OfferType : std::int32_t { None = 0, RemoveAdsBundle = 1, RemoveAdsBundleWithCoin = 2, SuperValuePack = 3 };
VELMORA_ENUM_BY_NUMBER(OfferType, None, RemoveAdsBundle, RemoveAdsBundleWithCoin, SuperValuePack)

inline std::string ToString(OfferType type) {
  switch (type) {
    case OfferType::None: return "None";
    case OfferType::RemoveAdsBundle: return "RemoveAdsBundle";
    case OfferType::RemoveAdsBundleWithCoin: return "RemoveAdsBundleWithCoin";
    case OfferType::SuperValuePack: return "SuperValuePack";
  }
  // Reached by a number outside the list: 7, cast to the type, gives "7".
  return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace ZIDeroRor::Offers
