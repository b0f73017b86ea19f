#pragma once
// A record's field list, declared once next to the record:
//
//   struct Player { bool IsInited = false; int Coins = 0; std::vector<Item> Items; };
//   VELMORA_FIELDS(Player, IsInited, Coins, Items)
//
// Both JSON conventions walk this list in declaration order. Other forms:
//   VELMORA_FIELDS_WITH_BASE(Type, Base, fields...)  Base's list first, then these;
//   VELMORA_FIELDS_FRIEND(Type, fields...)           inside the class body, for class
//                                                    templates and private fields.
// The list is found by argument-dependent lookup of VelmoraFields(Tag<Type>),
// so the namespace-scope forms go in the record's own namespace. A derived
// record never inherits its base's list by accident: it must declare its own.

#include <tuple>

namespace engine::json {

template <class T>
struct Tag {};

template <class Class, class Member>
struct Field {
  const char* name;
  Member Class::*member;
};

template <class Class, class Member>
constexpr Field<Class, Member> MakeField(const char* name, Member Class::*member) {
  return {name, member};
}

template <class T>
concept HasFields = requires { VelmoraFields(Tag<T>{}); };

template <class T>
auto FieldsOf() {
  return VelmoraFields(Tag<T>{});
}

}  // namespace engine::json

// VELMORA_FOR_EACH(m, a, b, c) gives m(a) m(b) m(c); up to 256 arguments.
#define VELMORA_PARENS ()
#define VELMORA_EXPAND(...) VELMORA_EXPAND4(VELMORA_EXPAND4(VELMORA_EXPAND4(VELMORA_EXPAND4(__VA_ARGS__))))
#define VELMORA_EXPAND4(...) VELMORA_EXPAND3(VELMORA_EXPAND3(VELMORA_EXPAND3(VELMORA_EXPAND3(__VA_ARGS__))))
#define VELMORA_EXPAND3(...) VELMORA_EXPAND2(VELMORA_EXPAND2(VELMORA_EXPAND2(VELMORA_EXPAND2(__VA_ARGS__))))
#define VELMORA_EXPAND2(...) VELMORA_EXPAND1(VELMORA_EXPAND1(VELMORA_EXPAND1(VELMORA_EXPAND1(__VA_ARGS__))))
#define VELMORA_EXPAND1(...) __VA_ARGS__
#define VELMORA_FOR_EACH(macro, ...) __VA_OPT__(VELMORA_EXPAND(VELMORA_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define VELMORA_FOR_EACH_STEP(macro, first, ...) \
  macro(first) __VA_OPT__(VELMORA_FOR_EACH_AGAIN VELMORA_PARENS(macro, __VA_ARGS__))
#define VELMORA_FOR_EACH_AGAIN() VELMORA_FOR_EACH_STEP

#define VELMORA_JSON_FIELD_(name) ::engine::json::MakeField(#name, &Self::name),
#define VELMORA_JSON_FIELD_LIST_(Type, ...) \
  using Self [[maybe_unused]] = Type;       \
  return std::tuple { VELMORA_FOR_EACH(VELMORA_JSON_FIELD_, __VA_ARGS__) }

#define VELMORA_FIELDS(Type, ...) \
  inline auto VelmoraFields(::engine::json::Tag<Type>) { VELMORA_JSON_FIELD_LIST_(Type, __VA_ARGS__); }

#define VELMORA_FIELDS_FRIEND(Type, ...) \
  friend auto VelmoraFields(::engine::json::Tag<Type>) { VELMORA_JSON_FIELD_LIST_(Type, __VA_ARGS__); }

#define VELMORA_FIELDS_WITH_BASE(Type, Base, ...)                                            \
  inline auto VelmoraFields(::engine::json::Tag<Type>) {                                      \
    using Self [[maybe_unused]] = Type;                                                       \
    return std::tuple_cat(VelmoraFields(::engine::json::Tag<Base>{}),                         \
                          std::tuple{VELMORA_FOR_EACH(VELMORA_JSON_FIELD_, __VA_ARGS__)});     \
  }
