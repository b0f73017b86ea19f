#pragma once
// Test helpers for the tables of hostile outside values: a configuration as
// shipped keeps every value a hostile remote text gives one member of, and a
// record as the app writes it is refused whole once one member is hostile.
// HugeList(element, n) makes a list of n copies, for a list over its cap;
// ListText the same as a text. A RemoteCase is one row of a table of hostile
// remote values given to the loader.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/io/config_resource.hpp"
#include "engine/json/json.hpp"

namespace outside_values {

using engine::json::Json;

inline Json HugeList(const Json& element, std::size_t count) {
  Json list = Json::array();
  for (std::size_t i = 0; i < count; ++i) list.push_back(element);
  return list;
}

inline std::string ListText(std::size_t count, const std::string& element) {
  std::string text = "[";
  for (std::size_t i = 0; i < count; ++i) text += (i ? "," : "") + element;
  return text + "]";
}

// A remote key's hostile value: the members it leaves as shipped, logged by
// key and path, and a member it does set.
struct RemoteCase {
  const char* key;
  std::string value;
  std::vector<const char*> logged;  // the members kept
  const char* changed = nullptr;     // a member the value sets; null: the config is as shipped
  const char* changedTo = nullptr;
};

// The shipped resource `path`, read through the gate with no member refused.
template <class T>
T Shipped(std::string_view path) {
  engine::CapturedLog log;
  std::optional<T> shipped = engine::LoadConfigResource<T>(path, "test");
  EXPECT_TRUE(shipped.has_value()) << path;
  EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty()) << path << " reads as shipped";
  return shipped ? std::move(*shipped) : T{};
}

// `shipped`'s own members with `hostile` at `pointer` (a JSON pointer, such
// as "/Items/0/Points"), read as the remote key `key`: everything shipped is
// kept, and the refused member is logged with its key and path.
template <class T>
void ExpectKept(const T& shipped, const std::string& key, const std::string& pointer, const Json& hostile) {
  SCOPED_TRACE(key + pointer + " = " + engine::json::Dump(hostile).substr(0, 40));
  Json text = engine::json::utility::ToValue(shipped);
  text[Json::json_pointer(pointer)] = hostile;
  engine::CapturedLog log;
  T config = shipped;
  engine::json::utility::OverwriteConfig(engine::json::Dump(text), config, key);
  EXPECT_EQ(engine::json::utility::ToJson(config), engine::json::utility::ToJson(shipped));
  if (!hostile.is_null()) {  // a null keeps the value without a word
    EXPECT_TRUE(log.ContainsPart("[Config] " + key + " " + pointer.substr(0, pointer.find('/', 1))));
  }
}

// `written` (a record as the app writes it) with `hostile` at `pointer`:
// refused by the plain read a saved record takes, so its store keeps the
// file aside and the feature starts fresh.
template <class T>
void ExpectRefused(const Json& written, const std::string& pointer, const Json& hostile) {
  SCOPED_TRACE(pointer + " = " + engine::json::Dump(hostile).substr(0, 40));
  Json text = written;
  text[Json::json_pointer(pointer)] = hostile;
  T record;
  EXPECT_THROW(engine::json::utility::FromJsonOverwrite(engine::json::Dump(text), record), engine::json::JsonError);
}

}  // namespace outside_values
