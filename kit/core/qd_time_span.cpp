/*
 * Adds up a span's fields as float seconds, wrapping each product first.
 */
#include "kit/core/qd_time_span.hpp"

namespace {

// 32-bit product with wrap-around instead of undefined overflow.
std::int32_t WrappingProduct(std::int32_t value, std::int32_t factor) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) * static_cast<std::uint32_t>(factor));
}

}  // namespace

float QDTimeSpan::TotalSeconds() const {
  float total = static_cast<float>(Seconds);
  total += static_cast<float>(WrappingProduct(Minutes, 60));
  total += static_cast<float>(WrappingProduct(Hours, 3600));
  // 25000 days show the wrap: 2160000000 exceeds the 32-bit range and becomes -2134967296.
  total += static_cast<float>(WrappingProduct(Days, 86400));
  return total;
}
