/*
 * Collects an event's parameters without repeated names and turns them into the value types the
 * analytics SDK takes.
 */
#include "kit/services/analytics_parameters.hpp"

#include <algorithm>

namespace ZIDeroRor {

// Searches linearly and overwrites in place, type included: adding level=1, mode="x", level=2
// leaves level=2, then mode.
AnalyticsParameters& AnalyticsParameters::Add(const std::string& name, Value value) {
  const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == name; });
  if (found != entries_.end())
    found->second = std::move(value);
  else
    entries_.emplace_back(name, std::move(value));
  return *this;
}

std::vector<engine::sdk::Parameter> ConvertToServiceParameters(const AnalyticsParameters& parameters) {
  std::vector<engine::sdk::Parameter> converted;
  for (const auto& [name, value] : parameters.Entries()) {
    // The explicit return type is needed because the branches yield different types, which a
    // lambda cannot deduce.
    converted.push_back({name, std::visit(
                                   [](const auto& v) -> decltype(engine::sdk::Parameter::value) {
                                     using V = std::decay_t<decltype(v)>;
                                     // Unsigned 64-bit values become text because the upper half
                                     // of their range does not fit a signed integer:
                                     // 18446744073709551615 stays exact as digits.
                                     if constexpr (std::is_same_v<V, bool>) return std::int64_t{v ? 1 : 0};
                                     else if constexpr (std::is_same_v<V, std::int32_t> || std::is_same_v<V, std::int64_t>)
                                       return std::int64_t{v};
                                     else if constexpr (std::is_floating_point_v<V>) return double{v};
                                     else if constexpr (std::is_same_v<V, std::uint64_t>) return std::to_string(v);
                                     else return v;
                                   },
                                   value)});
  }
  return converted;
}

}  // namespace ZIDeroRor
