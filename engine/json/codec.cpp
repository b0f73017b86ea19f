#include "engine/json/codec.hpp"

#include <charconv>
#include <cstdlib>

namespace engine::json::detail {

std::string Describe(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "an array";
    case Json::value_t::boolean: return value.get<bool>() ? "true" : "false";
    case Json::value_t::string: {
      std::string text = value.get_ref<const std::string&>();
      if (text.size() > 40) text = text.substr(0, 40) + "...";
      return "string \"" + text + "\"";
    }
    default: return "number " + value.dump();
  }
}

double FloatForJson(float value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text - 1, value);
  *result.ptr = '\0';
  return std::strtod(text, nullptr);
}

}  // namespace engine::json::detail
