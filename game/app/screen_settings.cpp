/*
 * Turns a display's refresh rate into a whole frame rate by two separate rules, one that rounds
 * and one that truncates with a floor of 60, and hands the first one's result to the engine.
 */
#include "game/app/screen_settings.hpp"

#include <cmath>

#include "engine/core/clamped_cast.hpp"

namespace Velmora::App {

int ScreenSettings::FrameRateFor(engine::RefreshRate display) const {
  if (setFrameRateAutomatically && display.numerator != 0 && display.denominator != 0)
    return engine::ClampedCast<int>(std::nearbyint(display.value()));  // halfway goes to the even neighbour
  return static_cast<int>(defaultFrameRate);
}

void ScreenSettings::Init() const {
  engine::Screen::sleepTimeout = engine::Screen::NeverSleep;
  engine::Application::targetFrameRate = FrameRateFor(engine::Screen::currentRefreshRate);
}

int FrameRateFromDisplay(engine::RefreshRate display) {
  const double rate = display.denominator != 0 ? display.value() : 0;
  // A display at 59.94 gives 60 and one at 119.88 gives 119; a zero denominator has become 0 above
  // and so gives 60 too.
  if (!std::isfinite(rate) || rate < 60) return 60;
  return engine::ClampedCast<int>(rate);
}

}  // namespace Velmora::App
