#pragma once
// Particle effects switched on and off together, and the month and week-day
// conversions the live-event windows use.

#include <span>
#include <vector>

#include "engine/fx/particle_system.hpp"
#include "engine/time/date_time.hpp"
#include "kit/data/item.hpp"

// The flag of month m (1 to 12) is 2 to the power m.
enum class Month {
  January = 2,
  February = 4,
  March = 8,
  April = 16,
  May = 32,
  June = 64,
  July = 128,
  August = 256,
  September = 512,
  October = 1024,
  November = 2048,
  December = 4096,
};

namespace Extensions {

// Plays every effect when `on`, stops every one otherwise; missing ones are skipped.
void Toggle(std::span<engine::ParticleSystem* const> particles, bool on);

// 1 to 12 give the month's flag; any other number gives January.
Month ToMonth(int month);
// Sunday (0) to Saturday (6) come back unchanged; any other value throws
// std::out_of_range ("dayOfWeek: Invalid DayOfWeek value").
engine::DayOfWeek ConvertDayOfWeekToWeek(engine::DayOfWeek dayOfWeek);
// Whether some item of the list removes the ads.
inline bool HasRemoveAds(const std::vector<ZIDeroRor::Data::Item>& items) {
  for (const auto& item : items)
    if (item.Type == ZIDeroRor::Data::ItemType::RemoveAds) return true;
  return false;
}

}  // namespace Extensions
