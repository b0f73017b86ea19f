#include "engine/json/codec.hpp"

#include <charconv>
#include <cstdlib>

#include "engine/core/log.hpp"

namespace engine::json::detail {

std::string Describe(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "an array";
    case Json::value_t::boolean: return value.get<bool>() ? "true" : "false";
    // Never the text itself: it may hold a key.
    case Json::value_t::string: return "a string of " + std::to_string(value.get_ref<const std::string&>().size()) + " characters";
    default: return "number " + value.dump();
  }
}

std::string BoundsText(long double min, long double max) {
  const auto number = [](long double bound) {
    char text[400];
    const auto result = std::to_chars(text, text + sizeof text, bound, std::chars_format::fixed);
    return std::string(text, result.ptr);
  };
  return number(min) + " to " + number(max);
}

void LogKeptMember(std::string_view gate, std::string_view path, std::string_view why, std::string_view kept) {
  Log::Warning("[Config] " + std::string(gate) + " " + std::string(path) + ": " + std::string(why) + "; kept " +
               std::string(kept));
}

double FloatForJson(float value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text - 1, value);
  *result.ptr = '\0';
  return std::strtod(text, nullptr);
}

}  // namespace engine::json::detail
