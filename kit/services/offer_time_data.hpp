#pragma once
// The saved window of one offer type, kept in the shop's record; dates are the
// kit's date text. OfferTime is the window in memory.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/fields.hpp"
#include "engine/time/date_time.hpp"

enum class OfferType : std::int32_t { None = 0, RemoveAdsBundle = 1, RemoveAdsBundleWithCoin = 2, SuperValuePack = 3 };

struct OfferTime {
  engine::DateTime StartTime;
  engine::DateTime ExpiredTime;
};

struct OfferTimeData {
  OfferType Type = OfferType::None;
  std::string StartVisibleTime;
  std::string ExpiredVisibleTime;
  std::string StartActiveTime;
  std::string EndActiveTime;
  std::int32_t LevelIntervalCount = 0;
  bool IsShowFirstTime = false;
  bool Taken = false;

  std::optional<OfferTime> VisibleTime() const;
  std::optional<OfferTime> ActiveTime() const;
};
VELMORA_FIELDS(OfferTimeData, Type, StartVisibleTime, ExpiredVisibleTime, StartActiveTime, EndActiveTime, LevelIntervalCount,
               IsShowFirstTime, Taken)
