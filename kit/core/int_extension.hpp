#pragma once
// Small integer helpers. Sums and products of amounts saturate through
// engine/core/saturating.hpp.

#include <cstdint>

namespace ZIDeroRor::Extentions::IntExtension {

// Whether `value` lies between the bounds, both included, in either order.
constexpr bool IsInRange(int value, int min, int max) {
  return min <= max ? value >= min && value <= max : value >= max && value <= min;
}

}  // namespace ZIDeroRor::Extentions::IntExtension
