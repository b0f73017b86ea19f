/*
 * Keeps the shop record's lists and converts offer windows between saved text and date values.
 * Reads go through Find and treat an unknown offer as having no window and a count of 0, without
 * adding it. The window setters go through FindOrAdd, so the first window set for a type creates
 * its entry.
 */
#include "kit/services/user_shop.hpp"

#include <algorithm>

#include "kit/core/date_time_extensions.hpp"

namespace {
// A window needs both ends: with a start text but an empty end, the result is nullopt and neither
// text is parsed.
std::optional<OfferTime> Window(const std::string& start, const std::string& end) {
  if (start.empty() || end.empty()) return std::nullopt;
  return OfferTime{DateTimeExtensions::QDStringToDateTime(start), DateTimeExtensions::QDStringToDateTime(end)};
}
}  // namespace

std::optional<OfferTime> OfferTimeData::VisibleTime() const { return Window(StartVisibleTime, ExpiredVisibleTime); }
std::optional<OfferTime> OfferTimeData::ActiveTime() const { return Window(StartActiveTime, EndActiveTime); }

bool UserShop::IsOwnedPackage(std::string_view id) const {
  return std::find(OwnedPackageIds.begin(), OwnedPackageIds.end(), id) != OwnedPackageIds.end();
}

void UserShop::AddOwnedPackage(std::string_view id) {
  if (!IsOwnedPackage(id)) OwnedPackageIds.emplace_back(id);
}

// The pointer leads into Offers, so it holds only until that vector grows or is cleared.
const OfferTimeData* UserShop::Find(OfferType type) const {
  const auto found = std::find_if(Offers.begin(), Offers.end(), [type](const auto& offer) { return offer.Type == type; });
  return found == Offers.end() ? nullptr : &*found;
}

OfferTimeData& UserShop::FindOrAdd(OfferType type) {
  // The cast is sound because this method is not const, so the entry found is not const either.
  if (const OfferTimeData* found = Find(type)) return const_cast<OfferTimeData&>(*found);
  OfferTimeData offer;
  offer.Type = type;
  Offers.push_back(offer);
  return Offers.back();
}

std::optional<OfferTime> UserShop::GetOfferVisibleTime(OfferType type) const {
  const OfferTimeData* offer = Find(type);
  return offer ? offer->VisibleTime() : std::nullopt;
}
std::optional<OfferTime> UserShop::GetOfferActiveTime(OfferType type) const {
  const OfferTimeData* offer = Find(type);
  return offer ? offer->ActiveTime() : std::nullopt;
}
void UserShop::SetOfferVisibleTime(OfferType type, const OfferTime& time) {
  // Only the visible pair is written; an existing entry keeps its active window and its level
  // count.
  OfferTimeData& offer = FindOrAdd(type);
  offer.StartVisibleTime = DateTimeExtensions::QDDateTimeToString(time.StartTime);
  offer.ExpiredVisibleTime = DateTimeExtensions::QDDateTimeToString(time.ExpiredTime);
}
void UserShop::SetOfferActiveTime(OfferType type, const OfferTime& time) {
  OfferTimeData& offer = FindOrAdd(type);
  offer.StartActiveTime = DateTimeExtensions::QDDateTimeToString(time.StartTime);
  offer.EndActiveTime = DateTimeExtensions::QDDateTimeToString(time.ExpiredTime);
}
std::int32_t UserShop::GetLevelIntervalCount(OfferType type) const {
  const OfferTimeData* offer = Find(type);
  return offer ? offer->LevelIntervalCount : 0;
}
void UserShop::ResetLevelIntervalCount(OfferType type) {
  // The Find test keeps a reset from adding an entry for an offer that was never saved.
  if (Find(type)) FindOrAdd(type).LevelIntervalCount = 0;
}

void UserShop::Reset() {
  OwnedPackageIds.clear();
  Offers.clear();
  removeAdsOfferTimeStart.clear();
  nextFreeOfferReceivedTime.clear();
  QDDataAsset::Reset();
}
