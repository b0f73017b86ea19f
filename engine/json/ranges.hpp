#pragma once
// A record's ranges, declared once beside its field list:
//
//   VELMORA_FIELDS(HeartConfig, HeartNumber, TimeRefreshInMinutes, CoinsPerHeart)
//   VELMORA_RANGES(HeartConfig, (HeartNumber, 1, 100), (TimeRefreshInMinutes, 1, 10080), (CoinsPerHeart, 0, 1000000))
//
// A number (or an enum, by its integer) must lie within the bounds, both
// included; a list or a text must hold that many elements or characters; an
// optional one is held to them when it holds a value.
// The reader (codec.hpp) applies them to every value it reads from outside:
// a gated read (a configuration) logs the field and keeps the value it had,
// a plain read (a saved record) refuses the whole text. A derived record
// declares its own ranges, its base's first with
// `VELMORA_RANGES_WITH_BASE(Type, Base, ...)` (they are not inherited by accident).
//
// A bound that depends on another field (a statistic's value by its type) is
// a rule of the whole record, declared beside its ranges:
//
//   VELMORA_RULE(ProfileStat, StatFailure)
//
// where `std::string StatFailure(const ProfileStat&)` says why the record is
// out of range, or nothing. The reader applies it once the record's fields
// are read, as it does a field's range.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>

#include "engine/json/fields.hpp"

namespace engine::json {

// Bounds are long doubles: a 64-bit integer, such as the calendar's last
// tick, keeps every digit (a double would round it up and let the next one in).
template <class Class, class Member>
struct Range {
  const char* name;
  Member Class::*member;
  long double min;
  long double max;
};

template <class Class, class Member>
constexpr Range<Class, Member> MakeRange(const char* name, Member Class::*member, long double min, long double max) {
  return {name, member, min, max};
}

template <class T>
concept HasRanges = requires { VelmoraRanges(Tag<T>{}); };

template <class T>
concept HasRule = requires(const T& record) {
  { VelmoraRule(Tag<T>{}, record) } -> std::convertible_to<std::string>;
};

// Bounds that read as "any amount": not negative, up to the type's end.
inline constexpr double kAnyAmount = static_cast<double>(std::numeric_limits<std::int32_t>::max());

namespace detail {
template <class T>
concept Sized = requires(const T& value) { value.size(); };

// What a member holds when it holds something: the value of an optional.
template <class T>
struct Held {
  using type = T;
};
template <class T>
struct Held<std::optional<T>> {
  using type = T;
};
template <class T>
inline constexpr bool kIsOptional = !std::is_same_v<typename Held<T>::type, T>;

// Whether `value` keeps within [min, max]; NaN never does.
template <class T>
bool WithinRange(const T& value, long double min, long double max) {
  if constexpr (kIsOptional<T>) {
    return !value || WithinRange(*value, min, max);
  } else if constexpr (std::is_enum_v<T>) {
    return WithinRange(static_cast<std::underlying_type_t<T>>(value), min, max);
  } else if constexpr (std::is_arithmetic_v<T>) {
    const long double number = static_cast<long double>(value);
    return number >= min && number <= max;
  } else if constexpr (Sized<T>) {
    const long double size = static_cast<long double>(value.size());
    return size >= min && size <= max;
  } else {
    static_assert(!sizeof(T*), "a range bounds a number, an enum, a list or a text");
  }
}

// The value for a log line: a number as it is, a list or a text by its size
// (a text is never quoted: it may hold a key).
template <class T>
std::string RangeValueText(const T& value) {
  if constexpr (kIsOptional<T>) {
    return value ? RangeValueText(*value) : "null";
  } else if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_arithmetic_v<T>) {
    return std::to_string(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return "a text of " + std::to_string(value.size()) + " characters";
  } else {
    return "a list of " + std::to_string(value.size());
  }
}

std::string BoundsText(long double min, long double max);

// The failure of `value`, the member `name` of a T, against T's ranges;
// empty when it keeps within them (or T bounds no such member).
template <class T, class M>
std::string RangeFailure(const char* name, const M& value) {
  std::string failure;
  if constexpr (HasRanges<T>) {
    std::apply(
        [&](const auto&... range) {
          (
              [&] {
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(std::declval<T&>().*range.member)>, M>) {
                  if (failure.empty() && std::strcmp(range.name, name) == 0 && !WithinRange(value, range.min, range.max))
                    failure = RangeValueText(value) + " is outside " + BoundsText(range.min, range.max);
                }
              }(),
              ...);
        },
        VelmoraRanges(Tag<T>{}));
  }
  return failure;
}
// The failure of a list or text of `length` elements for the member `name`
// of a T, told before it is read (a list of a million elements is refused
// without reading them); empty when it keeps within T's ranges.
template <class T, class M>
std::string LengthFailure(const char* name, std::size_t length) {
  std::string failure;
  if constexpr (HasRanges<T> && Sized<typename Held<M>::type>) {
    std::apply(
        [&](const auto&... range) {
          (
              [&] {
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(std::declval<T&>().*range.member)>, M>) {
                  const long double size = static_cast<long double>(length);
                  if (failure.empty() && std::strcmp(range.name, name) == 0 && !(size >= range.min && size <= range.max))
                    failure = (std::is_same_v<typename Held<M>::type, std::string>
                                   ? "a text of " + std::to_string(length) + " characters"
                                   : "a list of " + std::to_string(length)) +
                              " is outside " + BoundsText(range.min, range.max);
                }
              }(),
              ...);
        },
        VelmoraRanges(Tag<T>{}));
  }
  return failure;
}
}  // namespace detail

}  // namespace engine::json

#define VELMORA_RANGE_ITEM_(name, min, max) ::engine::json::MakeRange(#name, &Self::name, min, max),
#define VELMORA_RANGE_(bounds) VELMORA_RANGE_ITEM_ bounds
#define VELMORA_RANGE_LIST_(Type, ...)  \
  using Self [[maybe_unused]] = Type;   \
  return std::tuple { VELMORA_FOR_EACH(VELMORA_RANGE_, __VA_ARGS__) }

#define VELMORA_RANGES(Type, ...) \
  inline auto VelmoraRanges(::engine::json::Tag<Type>) { VELMORA_RANGE_LIST_(Type, __VA_ARGS__); }

#define VELMORA_RULE(Type, function) \
  inline std::string VelmoraRule(::engine::json::Tag<Type>, const Type& record) { return function(record); }

#define VELMORA_RANGES_WITH_BASE(Type, Base, ...)                                        \
  inline auto VelmoraRanges(::engine::json::Tag<Type>) {                                  \
    using Self [[maybe_unused]] = Type;                                                   \
    return std::tuple_cat(VelmoraRanges(::engine::json::Tag<Base>{}),                     \
                          std::tuple{VELMORA_FOR_EACH(VELMORA_RANGE_, __VA_ARGS__)});      \
  }
