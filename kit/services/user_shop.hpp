#pragma once
// UserShop: the shop's saved record (`.dat` store, asset key "UserShop"): the
// owned one-time packages (each once, removed only by Reset), the offers'
// saved windows, and the next time of the free pack. No setter here saves;
// the caller saves the record.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/data/qd_data_asset.hpp"
#include "kit/services/offer_time_data.hpp"

class UserShop : public ZIDeroRor::Data::QDDataAsset<UserShop> {
 public:
  std::vector<std::string> OwnedPackageIds;
  std::vector<OfferTimeData> Offers;
  std::string removeAdsOfferTimeStart;
  std::string nextFreeOfferReceivedTime;

  explicit UserShop(std::string assetName = "UserShop") : QDDataAsset(std::move(assetName)) {}

  bool IsOwnedPackage(std::string_view id) const;
  void AddOwnedPackage(std::string_view id);

  std::optional<OfferTime> GetOfferVisibleTime(OfferType type) const;
  std::optional<OfferTime> GetOfferActiveTime(OfferType type) const;
  void SetOfferVisibleTime(OfferType type, const OfferTime& time);
  void SetOfferActiveTime(OfferType type, const OfferTime& time);
  std::int32_t GetLevelIntervalCount(OfferType type) const;
  void ResetLevelIntervalCount(OfferType type);

  void Reset() override;

 private:
  const OfferTimeData* Find(OfferType type) const;
  OfferTimeData& FindOrAdd(OfferType type);
};
VELMORA_FIELDS_WITH_BASE(UserShop, ZIDeroRor::Data::QDDataAsset<UserShop>, OwnedPackageIds, Offers, removeAdsOfferTimeStart,
                         nextFreeOfferReceivedTime)
// A package id or date text is short; the offers are one per offer type.
VELMORA_RANGES(UserShop, (OwnedPackageIds, 0, 1000), (Offers, 0, 100), (removeAdsOfferTimeStart, 0, 64),
               (nextFreeOfferReceivedTime, 0, 64))
