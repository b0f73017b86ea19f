#pragma once
// The saved window of one offer type, kept in the shop's record; dates are the
// kit's date text. OfferTime is the window in memory.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/fields.hpp"
#include "engine/json/ranges.hpp"
#include "engine/time/date_time.hpp"
#include "engine/time/device_clock.hpp"
#include "kit/services/offer_type.hpp"

using ZIDeroRor::Offers::OfferType;

struct OfferTime {
  engine::DateTime StartTime;
  engine::DateTime ExpiredTime;

  // The end is strictly before the device's local now.
  bool IsExpired() const { return ExpiredTime < engine::DeviceClock::Current()->Now(); }
  void Reset() { StartTime = ExpiredTime = engine::DateTime::MinValue(); }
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
VELMORA_RANGES(OfferTimeData, (StartVisibleTime, 0, 64), (ExpiredVisibleTime, 0, 64), (StartActiveTime, 0, 64),
               (EndActiveTime, 0, 64), (LevelIntervalCount, 0, engine::json::kAnyAmount))
