#include "engine/json/value.hpp"

namespace engine::json {
namespace {

// Far deeper than any file of ours. nlohmann copies values recursively (an
// ordered object copies its members when it grows), so a hostile depth
// would overflow the stack while parsing.
constexpr int kMaxDepth = 512;

bool NestsTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace

Json Parse(std::string_view text) {
  if (NestsTooDeep(text))
    throw JsonError("Malformed JSON: nested deeper than " + std::to_string(kMaxDepth) + " levels");
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::exception& error) {  // a parse error, or a number no double holds ("1e999")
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
