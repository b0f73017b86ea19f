#pragma once
// The offers' configuration as the remote key "offer_config" carries it:
// OfferRemoteConfigPacks holds one OfferConfig per offer. Each element names
// its config type in "$type" (ConfigAssetConverter); this build knows one,
// "OfferConfig". The offers themselves live with the game's offer feature.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json.hpp"
#include "engine/json/ranges.hpp"
#include "kit/data/item.hpp"
#include "kit/data/qd_config_asset.hpp"
#include "kit/services/config_asset_converter.hpp"
#include "kit/services/offer_type.hpp"

namespace ZIDeroRor::Offers {

class OfferConfig : public QDUtilities::QDConfigAssetOf<OfferConfig> {
 public:
  static constexpr const char* kTypeName = "OfferConfig";

  OfferType Type = OfferType::None;
  int LevelUnlock = 0;
  bool HasVisibleDuration = false;
  float VisibleDurationInMinutes = 0;
  int LevelShowInterval = 0;
  bool HasActiveDuration = false;
  int ActiveDurationInMinutes = 0;
  std::string PackageId;
  std::vector<Data::Item> Rewards;
  bool OneTime = false;

  bool ContainRemoveAds() const {
    for (const Data::Item& item : Rewards)
      if (item.Type == Data::ItemType::RemoveAds) return true;
    return false;
  }
};
VELMORA_FIELDS(OfferConfig, Type, LevelUnlock, HasVisibleDuration, VisibleDurationInMinutes, LevelShowInterval,
               HasActiveDuration, ActiveDurationInMinutes, PackageId, Rewards, OneTime)
// Windows of a year at most; ten times the shipped three rewards.
VELMORA_RANGES(OfferConfig, (LevelUnlock, 0, 1000000), (VisibleDurationInMinutes, 0, 527040),
               (LevelShowInterval, 0, 1000000), (ActiveDurationInMinutes, 0, 527040), (PackageId, 0, 64),
               (Rewards, 0, 30))

// The offer config types a "$type" may name.
inline void RegisterOfferConfigTypes() {
  static const bool registered = [] {
    ConfigAssetTypes<OfferConfig>::Register<OfferConfig>(OfferConfig::kTypeName);
    return true;
  }();
  (void)registered;
}

class OfferRemoteConfigPacks : public QDUtilities::QDConfigAssetOf<OfferRemoteConfigPacks> {
 public:
  static constexpr std::string_view kResourcePath = "Config/OfferRemoteConfigPacks";

  std::vector<std::shared_ptr<OfferConfig>> Offers;
};
VELMORA_FIELDS(OfferRemoteConfigPacks, Offers)
VELMORA_RANGES(OfferRemoteConfigPacks, (Offers, 0, 100))

}  // namespace ZIDeroRor::Offers

template <>
struct engine::json::Converter<std::shared_ptr<ZIDeroRor::Offers::OfferConfig>>
    : ConfigAssetConverter<ZIDeroRor::Offers::OfferConfig> {
  using Base = ConfigAssetConverter<ZIDeroRor::Offers::OfferConfig>;
  static void Write(Json& out, const std::shared_ptr<ZIDeroRor::Offers::OfferConfig>& value,
                    const LibraryWriter& writer) {
    ZIDeroRor::Offers::RegisterOfferConfigTypes();
    Base::Write(out, value, writer);
  }
  static void Read(const Json& in, std::shared_ptr<ZIDeroRor::Offers::OfferConfig>& value,
                   const LibraryReader& reader) {
    ZIDeroRor::Offers::RegisterOfferConfigTypes();
    Base::Read(in, value, reader);
  }
};
