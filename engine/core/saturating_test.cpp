/*
 * Checks the saturating operations at and around the ends of 32-bit integers, then once each for
 * signed and unsigned 64-bit ones. The table computes its results while it is built, and the loop
 * compares them under their names.
 */
#include "engine/core/saturating.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

constexpr std::int32_t kMax = INT32_MAX;
constexpr std::int32_t kMin = INT32_MIN;

TEST(SaturatingTest, AmountsStopAtTheEndsOfTheirType) {
  struct Case {
    const char* name;
    std::int32_t result;
    std::int32_t expected;
  };
  // 0 - min would be 2147483648, one past the maximum, so it stops there. The lowest change on a
  // balance of 10 does fit the type, at -2147483638, and is then raised to 0.
  const Case cases[] = {
      {"max + 1", engine::SaturatingAdd(kMax, 1), kMax},
      {"min + -1", engine::SaturatingAdd(kMin, -1), kMin},
      {"max + max", engine::SaturatingAdd(kMax, kMax), kMax},
      {"in range", engine::SaturatingAdd(-250, 100), -150},
      {"min - 1", engine::SaturatingSubtract(kMin, 1), kMin},
      {"0 - min", engine::SaturatingSubtract(0, kMin), kMax},
      {"30 - 50", engine::SaturatingSubtract(30, 50), -20},
      {"max * 60", engine::SaturatingMultiply(kMax, 60), kMax},
      {"min * -1", engine::SaturatingMultiply(kMin, -1), kMax},
      {"max * -2", engine::SaturatingMultiply(kMax, -2), kMin},
      {"minutes in seconds", engine::SaturatingMultiply(90, 60), 5400},
      {"a balance takes a prize at the top", engine::AddToBalance(kMax, 2147483647), kMax},
      {"a balance spends down to zero", engine::AddToBalance(30, -50), 0},
      {"a negative balance counts as zero", engine::AddToBalance(-7, 5), 5},
      {"a balance takes the lowest change", engine::AddToBalance(10, kMin), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << c.name;
  static_assert(engine::SaturatingAdd(kMax, 1) == kMax, "usable in constant expressions");
  // The type is spelled out because the two arguments differ in type and T could not be deduced
  // from them.
  EXPECT_EQ(engine::SaturatingAdd<std::int64_t>(INT64_MAX, 1), INT64_MAX) << "a cloud copy's version";
  EXPECT_EQ(engine::SaturatingAdd<std::uint64_t>(UINT64_MAX, 1), UINT64_MAX) << "an ad counter";
}

}  // namespace
