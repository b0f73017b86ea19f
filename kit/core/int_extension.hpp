#pragma once
// Small integer helpers. Item amounts and counters are signed 32-bit with no
// bound; signed overflow is undefined in C++, so sums, differences, products
// and negations of amounts go through the wrapping operations here: two's-
// complement wrap-around, the value a stored record may already hold.

#include <cstdint>

namespace ZIDeroRor::Extentions::IntExtension {

// Whether `value` lies between the bounds, both included, in either order.
constexpr bool IsInRange(int value, int min, int max) {
  return min <= max ? value >= min && value <= max : value >= max && value <= min;
}

// Unsigned arithmetic is modular, and converting back is modular since C++20.
constexpr std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrappingSubtract(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrappingMultiply(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrappingNegate(std::int32_t a) { return WrappingSubtract(0, a); }

}  // namespace ZIDeroRor::Extentions::IntExtension
