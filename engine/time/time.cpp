/*
 * Serves frame values from the bound TimeState, or from an idle default when none is bound.
 */
#include "engine/time/time.hpp"

#include <algorithm>

namespace engine {

TimeState* Time::bound_ = nullptr;

const TimeState& Time::state() {
  static const TimeState idle{};
  return bound_ != nullptr ? *bound_ : idle;
}

void Time::Bind(TimeState* state) { bound_ = state; }

void Time::SetTimeScale(double scale) {
  // Negative scales become 0, so game time cannot run backwards.
  if (bound_ != nullptr) bound_->timeScale = std::max(0.0, scale);
}

void Time::SetFixedDeltaTime(double seconds) {
  if (bound_ != nullptr && seconds > 0) bound_->fixedDeltaTime = seconds;
}

}  // namespace engine
