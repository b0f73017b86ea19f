#pragma once
// RealTimeUtility: the current time as corrected by a web time service, so the
// daily features cannot be moved by the device clock. It keeps a reference
// time (the time at application start, as best known) and adds the engine's
// real seconds since start. Until the service answers, and after a failed
// attempt, the device clock is the reference; the first good answer replaces
// it for good. Init starts the fetch and waits one second of game time; the
// fetch asks every two seconds of game time until it succeeds, five times at
// most per start (then one warning, and the device clock stands in).
//
// Times are always device-local: the service answers in America/Chicago wall
// time without an offset, which is read as that zone's time and converted to
// the device's zone, so a fetched time and a device time can be compared.
// The service's base URL is the setting "time_service_url".
//
// A clock a script or test set (UseSetClock) is taken as the true time: the
// corrected time reads the device clock as it stands, jumps included, the
// time service is never asked, and Init counts the time as fetched.

#include <string>

#include "engine/tasks/task.hpp"
#include "engine/time/date_time.hpp"
#include "kit/core/multicast_event.hpp"

class RealTimeUtility {
 public:
  static constexpr const char* kApiPath = "/api/timezone/zone?timeZone=America/Chicago";
  static std::string ApiUrl();

  static engine::Task<void> Init();

  static engine::DateTime GetCurrentTime();
  static engine::DateTime GetCurrentToday() { return GetCurrentTime().Date(); }
  static engine::DateTime NextDay();
  static engine::DateTime GetCurrentTimeRounded();
  static engine::DateTime GetUserLocalDay();

  static bool IsInited() { return isInited_ || timeOut_; }
  static bool HasFetched() { return isInited_; }

  static inline MulticastEvent<> OnFetchedSuccess;

  static void UseSetClock(bool set) { useSetClock_ = set; }
  static bool UsesSetClock() { return useSetClock_; }

  // Back to the state of a fresh run (device reference, nothing fetched, the
  // time service asked).
  static void Reset();

 private:
  static engine::Task<bool> Fetch();
  static engine::Task<void> TimeOut();
  static void TakeReference(engine::DateTime now);
  static engine::DateTime Reference();

  static inline bool hasReference_ = false;
  static inline engine::DateTime now_;
  static inline bool isInited_ = false;
  static inline bool timeOut_ = false;
  static inline bool useSetClock_ = false;
};
