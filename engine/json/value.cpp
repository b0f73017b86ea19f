#include "engine/json/value.hpp"

namespace engine::json {

Json Parse(std::string_view text) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& error) {
    throw JsonError(std::string("Malformed JSON: ") + error.what());
  }
}

std::string Dump(const Json& value, int indent) {
  try {
    return value.dump(indent);
  } catch (const Json::type_error& error) {
    throw JsonError(std::string("Cannot write JSON: ") + error.what());
  }
}

}  // namespace engine::json
