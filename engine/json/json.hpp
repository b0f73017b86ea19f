#pragma once
// The two JSON conventions the game code speaks, over nlohmann-json with
// ordered members. A record declares its fields once (fields.hpp) and an enum
// its names once (enum_names.hpp); both conventions use those declarations.
//
// utility::  the engine's JSON utility: an object of the record's fields in
//            declaration order, enums as integers, no converters, nulls written
//            as null. FromJsonOverwrite fills an existing record: fields missing
//            from the text keep their values, nested records are filled in place.
// library::  the JSON library: converters per type (codec.hpp), enums by name
//            where the enum says so (read back from names or numbers), nulls
//            written or left out as the caller's options say, indentation on
//            request.
//
// Every function throws JsonError (value.hpp) on malformed text, a wrong type,
// a value outside the record's ranges (ranges.hpp) or a refused value, except
// that OverwriteConfig keeps a refused member's value and reads on; its what() is fit for the log. Leaves out: dictionaries,
// reference tracking, type-name members (converters write discriminators).
// Results are values owned by the caller.

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/json/codec.hpp"
#include "engine/json/enum_names.hpp"
#include "engine/json/fields.hpp"
#include "engine/json/value.hpp"

namespace engine::json {

namespace detail {
// Reads into a copy first so that a failed read leaves the record unchanged.
template <Convention C, class T>
void Overwrite(const Json& json, T& record, std::string gate = {}) {
  const Reader<C> reader(std::move(gate));
  if constexpr (std::is_copy_assignable_v<T>) {
    T copy = record;
    reader.Read(json, copy);
    record = std::move(copy);
  } else {
    reader.Read(json, record);
  }
}
}  // namespace detail

namespace utility {

template <class T>
Json ToValue(const T& record) {
  return Writer<Convention::Utility>().Write(record);
}
template <class T>
std::string ToJson(const T& record) {
  return Dump(ToValue(record));
}
// All or nothing for copyable records: on error the record is unchanged.
template <class T>
void OverwriteFromValue(const Json& json, T& record) {
  detail::Overwrite<Convention::Utility>(json, record);
}
template <class T>
void FromJsonOverwrite(std::string_view text, T& record) {
  OverwriteFromValue(Parse(text), record);
}
template <class T>
T FromJson(std::string_view text) {
  T record{};
  Reader<Convention::Utility>().Read(Parse(text), record);
  return record;
}
// A configuration through the reader's gate (codec.hpp), named `gate` in the
// log: members out of range or of the wrong type keep their values. Text that
// does not parse, or is not an object, leaves the config unchanged and throws.
template <class T>
void OverwriteConfig(std::string_view text, T& config, std::string gate) {
  detail::Overwrite<Convention::Utility>(Parse(text), config, std::move(gate));
}

}  // namespace utility

namespace library {

struct Options {
  bool omitNulls = false;  // leave out members whose value is null
  int indent = -1;         // < 0: compact
};

template <class T>
Json ToValue(const T& value, const Options& options = {}) {
  return LibraryWriter({.omitNulls = options.omitNulls}).Write(value);
}
template <class T>
std::string ToJson(const T& value, const Options& options = {}) {
  return Dump(ToValue(value, options), options.indent);
}
// A null document gives the default value.
template <class T>
T FromValue(const Json& json) {
  T value{};
  if (!json.is_null()) LibraryReader().Read(json, value);
  return value;
}
template <class T>
T FromJson(std::string_view text) {
  return FromValue<T>(Parse(text));
}
template <class T>
void OverwriteFromValue(const Json& json, T& record) {
  detail::Overwrite<Convention::Library>(json, record);
}
template <class T>
void OverwriteConfig(const Json& json, T& config, std::string gate) {
  detail::Overwrite<Convention::Library>(json, config, std::move(gate));
}

}  // namespace library

}  // namespace engine::json
