/*
 * Switches groups of particle systems and converts or checks month and weekday values.
 */
#include "kit/core/extensions.hpp"

#include <stdexcept>

namespace Extensions {

void Toggle(std::span<engine::ParticleSystem* const> particles, bool on) {
  for (engine::ParticleSystem* particle : particles) {
    if (particle == nullptr) continue;
    if (on)
      particle->Play();
    else
      particle->Stop();
  }
}

Month ToMonth(int month) {
  if (month < 1 || month > 12) return Month::January;
  // Month 1 gives 2 and month 12 gives 4096; the check above keeps the shift within the named
  // flags.
  return static_cast<Month>(1 << month);
}

engine::DayOfWeek ConvertDayOfWeekToWeek(engine::DayOfWeek dayOfWeek) {
  const int value = static_cast<int>(dayOfWeek);
  // A cast can put a number outside the named days into the enum, so the range is tested.
  if (value < 0 || value > 6) throw std::out_of_range("dayOfWeek: Invalid DayOfWeek value");
  return dayOfWeek;
}

}  // namespace Extensions
