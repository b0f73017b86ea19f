#pragma once
// EventTime: one window of a live event, two wall times of the device's local
// clock. A window is expired once its end lies before now (an end equal to
// now is still open).

#include "engine/time/date_time.hpp"
#include "engine/time/device_clock.hpp"

namespace Velmora::Features::Events {

struct EventTime {
  engine::DateTime StartTime;
  engine::DateTime ExpiredTime;

  bool IsExpired() const { return ExpiredTime < engine::DeviceClock::Current()->Now(); }
  void Reset() { *this = EventTime{}; }
};

}  // namespace Velmora::Features::Events
