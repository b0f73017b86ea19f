#pragma once
// AnalyticsParameters: an event's named parameters in order, as the facade
// builds them, and their conversion to the analytics service's typed
// parameters (ConvertToServiceParameters): 32- and 64-bit signed integers
// stay integers, float and double floating point, a bool the integer 1 or 0,
// anything else (texts, unsigned numbers, enums by member name) text.
// A name added twice keeps its first place and takes the later value, so
// the service never gets one name twice.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/json/enum_names.hpp"
#include "engine/sdk/analytics.hpp"

namespace ZIDeroRor {

class AnalyticsParameters {
 public:
  using Value = std::variant<std::int32_t, std::int64_t, float, double, bool, std::string, std::uint64_t>;

  AnalyticsParameters& Add(const std::string& name, Value value);
  AnalyticsParameters& Add(const std::string& name, const char* text) { return Add(name, Value(std::string(text))); }
  template <class E>
    requires std::is_enum_v<E>
  AnalyticsParameters& Add(const std::string& name, E value) {
    return Add(name, Value(engine::json::EnumText(value)));
  }

  const std::vector<std::pair<std::string, Value>>& Entries() const { return entries_; }
  bool Empty() const { return entries_.empty(); }

 private:
  std::vector<std::pair<std::string, Value>> entries_;
};

std::vector<engine::sdk::Parameter> ConvertToServiceParameters(const AnalyticsParameters& parameters);

}  // namespace ZIDeroRor
