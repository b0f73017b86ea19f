#pragma once
// An enum's names, declared once next to the enum:
//
//   enum class Color { None = 0, Red = 1 };
//   VELMORA_ENUM_BY_NAME(Color, None, Red)      // the JSON library writes "Red"
//   VELMORA_ENUM_BY_NUMBER(State, Close, Open)  // the JSON library writes 1
//
// Either way both forms are read back, only listed values are accepted, and
// the engine utility always writes numbers. The table is found by
// argument-dependent lookup, so the macro goes in the enum's own namespace.
// An enum without a table is written and read as its number.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/json/fields.hpp"

namespace engine::json {

struct EnumEntry {
  long long value;
  std::string_view name;
};

enum class EnumForm { Name, Number };

struct EnumInfo {
  std::string_view typeName;
  std::span<const EnumEntry> entries;
  EnumForm form;
};

template <class E>
concept HasEnumNames = std::is_enum_v<E> && requires { { VelmoraEnum(Tag<E>{}) } -> std::same_as<const EnumInfo&>; };

template <class E>
const EnumInfo& EnumInfoOf() {
  return VelmoraEnum(Tag<E>{});
}

// The enumerator's name, or empty when the value has none.
template <HasEnumNames E>
std::string_view EnumName(E value) {
  for (const EnumEntry& entry : EnumInfoOf<E>().entries)
    if (entry.value == static_cast<long long>(value)) return entry.name;
  return {};
}

// The name when the value has one, else its number ("DarkBlue", "11").
template <class E>
  requires std::is_enum_v<E>
std::string EnumText(E value) {
  if constexpr (HasEnumNames<E>) {
    const std::string_view name = EnumName(value);
    if (!name.empty()) return std::string(name);
  }
  return std::to_string(static_cast<long long>(value));
}

template <HasEnumNames E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const EnumEntry& entry : EnumInfoOf<E>().entries)
    if (entry.name == name) return static_cast<E>(entry.value);
  return std::nullopt;
}

template <HasEnumNames E>
bool IsDefined(E value) {
  return !EnumName(value).empty();
}

}  // namespace engine::json

#define VELMORA_JSON_ENUM_ENTRY_(name) ::engine::json::EnumEntry{static_cast<long long>(name), #name},
#define VELMORA_JSON_ENUM_(Type, form, ...)                                                              \
  inline const ::engine::json::EnumInfo& VelmoraEnum(::engine::json::Tag<Type>) {                      \
    using enum Type;                                                                                     \
    static const ::engine::json::EnumEntry velmoraEntries[] = {                                          \
        VELMORA_FOR_EACH(VELMORA_JSON_ENUM_ENTRY_, __VA_ARGS__)};                                        \
    static const ::engine::json::EnumInfo velmoraInfo{#Type, velmoraEntries, form};                      \
    return velmoraInfo;                                                                                  \
  }

#define VELMORA_ENUM_BY_NAME(Type, ...) VELMORA_JSON_ENUM_(Type, ::engine::json::EnumForm::Name, __VA_ARGS__)
#define VELMORA_ENUM_BY_NUMBER(Type, ...) VELMORA_JSON_ENUM_(Type, ::engine::json::EnumForm::Number, __VA_ARGS__)
