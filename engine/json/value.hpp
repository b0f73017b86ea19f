#pragma once
// JSON values and the error every JSON function of the engine throws.
// Values are nlohmann::ordered_json, so members keep the order they were
// written in. Everything here returns values owned by the caller.

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::json {

using Json = nlohmann::ordered_json;

// Malformed text, a value of the wrong type, an unknown enum name or value, or
// a converter's own refusal. what() is the message as raised; Path() is the
// JSON pointer of the value being read when it was raised ("" for the root
// or when unknown), so converters can raise exact texts and callers still
// learn where.
class JsonError : public std::runtime_error {
 public:
  explicit JsonError(const std::string& message, std::string path = {})
      : std::runtime_error(message), path_(std::move(path)) {}
  const std::string& Path() const { return path_; }
  void SetPath(std::string path) { path_ = std::move(path); }

 private:
  std::string path_;
};

// Parses one JSON document; throws JsonError naming the position on bad text.
Json Parse(std::string_view text);
// Frees a document Parse made, leaving null, with about half the work of
// its destructor, which lists every value first so that no depth could
// overflow the stack: a parsed document is never deeper than Parse allows.
void DiscardParsed(Json& document);
// Compact text when indent < 0, else pretty with that many spaces per level.
// Throws JsonError when a string holds invalid UTF-8.
std::string Dump(const Json& value, int indent = -1);

}  // namespace engine::json
