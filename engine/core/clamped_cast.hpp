#pragma once
// ClampedCast<T>(value): a floating-point value converted to the integer type
// T after clamping it into T's range, so an authored or reported number out
// of range (1e10, infinity) gives T's nearest end rather than an undefined
// conversion; NaN gives 0. The fraction is dropped as by static_cast: round
// first where the rule says so.

#include <cmath>
#include <concepts>
#include <limits>

namespace engine {

template <std::integral T>
T ClampedCast(double value) {
  if (std::isnan(value)) return 0;
  // The ends as doubles may round outwards (2^63 for int64's end), so the
  // comparisons are taken before any conversion.
  if (value <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (value >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(value);
}

}  // namespace engine
