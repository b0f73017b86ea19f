#pragma once
// The one arithmetic of amounts (coins, stars, items, cups, points, progress,
// versions, counters): sums, differences and products that stop at the
// type's ends instead of overflowing, which in C++ is undefined and on a
// player's balance turns a prize into a debt. Balances also never go below
// zero: `AddToBalance` is how a stored amount changes.

#include <concepts>
#include <limits>

namespace engine {

template <std::integral T>
constexpr T SaturatingAdd(T a, T b) {
  T sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr T SaturatingSubtract(T a, T b) {
  T difference{};
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr T SaturatingMultiply(T a, T b) {
  T product{};
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

// A balance after `change` (negative to spend): saturated, and never below 0
// whatever the balance held before.
template <std::integral T>
constexpr T AddToBalance(T balance, T change) {
  const T next = SaturatingAdd(balance < 0 ? T{0} : balance, change);
  return next < 0 ? T{0} : next;
}

}  // namespace engine
