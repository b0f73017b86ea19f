/*
 * Keeps a slider's value between its bounds, clamping again whenever a bound changes and replacing
 * non-finite input with a default.
 */
#include "engine/ui/slider.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::SetMinValue(float min) {
  min_ = std::isfinite(min) ? min : 0;
  SetValue(value_);
}

void Slider::SetMaxValue(float max) {
  max_ = std::isfinite(max) ? max : 1;
  SetValue(value_);
}

void Slider::SetValue(float value) {
  // std::clamp is undefined when low exceeds high.
  const float low = std::min(min_, max_);
  value_ = std::isfinite(value) ? std::clamp(value, low, max_) : low;
}

float Slider::normalizedValue() const {
  return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
}

}  // namespace engine
