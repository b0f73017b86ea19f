#pragma once
// A span written as whole days, hours, minutes and seconds, the form config
// records author durations in.

#include <cstdint>

#include "engine/json/fields.hpp"
#include "engine/time/date_time.hpp"

struct QDTimeSpan {
  std::int32_t Days = 0;
  std::int32_t Hours = 0;
  std::int32_t Minutes = 0;
  std::int32_t Seconds = 0;

  // Summed in single precision; each product wraps like 32-bit arithmetic.
  float TotalSeconds() const;
  std::int64_t Ticks() const { return ToTimeSpan().Ticks(); }
  engine::TimeSpan ToTimeSpan() const { return engine::TimeSpan(Days, Hours, Minutes, Seconds); }

  bool operator==(const QDTimeSpan&) const = default;
};
VELMORA_FIELDS(QDTimeSpan, Days, Hours, Minutes, Seconds)
