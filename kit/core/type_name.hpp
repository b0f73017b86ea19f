#pragma once
// TypeName<T>::Get(): the readable full name of a type for log lines, e.g.
// "int", "float", "bool", "QuestType", "Game::Item". By default the compiler's
// demangled name; a type whose demangled name is unwieldy specialises the
// trait next to its declaration.

#include <string>
#include <typeinfo>

namespace type_name_detail {
std::string Demangle(const std::type_info& type);
}

template <typename T>
struct TypeName {
  static std::string Get() { return type_name_detail::Demangle(typeid(T)); }
};

template <>
struct TypeName<std::string> {
  static std::string Get() { return "std::string"; }
};
