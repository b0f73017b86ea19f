#pragma once
// The walkers behind both conventions: a Writer turns a value into Json, a
// Reader fills a value from Json. Converters written for the JSON library
// convention receive them to handle their nested values.
//
// Forms: bool, integers (range-checked on read), floating point, std::string,
// enums (see enum_names.hpp), std::optional<T> and std::shared_ptr<T> (null
// when empty), std::vector<T> (arrays), records with a field list (objects,
// fields in declaration order).
// Reading a record fills it member by member: a member missing from the text
// or null keeps the value the record already has; members it does not declare
// are ignored. Arrays replace the whole list; a null array element becomes an
// empty optional / null pointer and is an error for any other element type.
//
// A converter, used by the JSON library convention only, is a specialisation
//   template <> struct engine::json::Converter<T> {
//     static void Write(Json& out, const T& value, const LibraryWriter& writer);
//     static void Read(const Json& in, T& value, const LibraryReader& reader);
//   };
// Neither is called for null values or empty pointers (see above). Errors it throws as
// JsonError keep their text; the reader adds the path.
//
// Outside values pass the reader's gate: a record's ranges (ranges.hpp) are
// checked on every member read, and its rule once its members are read. A plain read refuses the text at the first
// member out of range or of the wrong type (a saved record: its store keeps
// the file aside). A gated read (`Reader(gate)`, a configuration; `gate`
// names it, the config's path or remote key) logs each such member once as
// "[Config] <gate> /Path: …, kept <value>" and keeps the value the member had,
// so the shipped value stays and the rest of the object is read. A list's
// elements are read fresh, as in a plain read (a member left out takes its
// default), but a member of one that is refused or null keeps the member of
// the shipped element at its index, when there was one: one window of a
// schedule refused must not shrink to nothing. No error
// text quotes a text value: it may hold a key.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/enum_names.hpp"
#include "engine/json/fields.hpp"
#include "engine/json/ranges.hpp"
#include "engine/json/value.hpp"

namespace engine::json {

enum class Convention { Utility, Library };

template <class T>
struct Converter;

template <Convention C>
class Writer;
template <Convention C>
class Reader;
using LibraryWriter = Writer<Convention::Library>;
using LibraryReader = Reader<Convention::Library>;

template <class T>
concept HasConverter = requires(Json& out, Json in, const T& cvalue, T& value, const LibraryWriter& w,
                                const LibraryReader& r) {
  Converter<T>::Write(out, cvalue, w);
  Converter<T>::Read(in, value, r);
};

namespace detail {
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class>
inline constexpr bool kAlwaysFalse = false;

// "string \"Foo\"", "number 42", "object", ... for error texts.
std::string Describe(const Json& value);
// Floats go through their shortest decimal text so 0.1f is written as 0.1.
double FloatForJson(float value);
}  // namespace detail

template <Convention C>
class Writer {
 public:
  struct Options {
    bool omitNulls = false;
  };
  Writer() = default;
  explicit Writer(Options options) : options_(options) {}

  template <class T>
  Json Write(const T& value) const {
    if constexpr (detail::kIsOptional<T> || detail::IsSharedPtr<T>::value) {
      if (!value) return Json(nullptr);
    }
    if constexpr (C == Convention::Library && HasConverter<T>) {
      Json out;
      Converter<T>::Write(out, value, *this);
      return out;
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
      return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
      if constexpr (C == Convention::Library && HasEnumNames<T>) {
        if (EnumInfoOf<T>().form == EnumForm::Name) {
          const std::string_view name = EnumName(value);
          if (!name.empty()) return Json(std::string(name));
        }
      }
      return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, float>) {
      return Json(detail::FloatForJson(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
      return Json(value);
    } else if constexpr (detail::kIsOptional<T> || detail::IsSharedPtr<T>::value) {
      return Write(*value);
    } else if constexpr (detail::IsVector<T>::value) {
      Json out = Json::array();
      for (const auto& element : value) out.push_back(Write(element));
      return out;
    } else if constexpr (HasFields<T>) {
      Json out = Json::object();
      WriteFields(out, value);
      return out;
    } else {
      static_assert(detail::kAlwaysFalse<T>, "type has no JSON form: declare its fields or a converter");
    }
  }

  // Appends the record's declared fields to `out`, an object.
  template <class T>
  void WriteFields(Json& out, const T& record) const {
    std::apply([&](const auto&... field) { (WriteMember(out, field.name, record.*field.member), ...); },
               FieldsOf<T>());
  }

  // Appends one member, unless it is null and nulls are omitted.
  template <class T>
  void WriteMember(Json& out, const char* name, const T& value) const {
    Json json = Write(value);
    if (json.is_null() && options_.omitNulls) return;
    out[name] = std::move(json);
  }

  const Options& options() const { return options_; }

 private:
  Options options_;
};

namespace detail {
// Logs one refused member of a gated read.
void LogKeptMember(std::string_view gate, std::string_view path, std::string_view why, std::string_view kept);
}  // namespace detail

template <Convention C>
class Reader {
 public:
  Reader() = default;
  explicit Reader(std::string gate) : gate_(std::move(gate)) {}

  // Fills `value` from `json`, which must not be null. `shipped`, in a gated
  // read of a list element, is what a refused member inside it keeps.
  template <class T>
  void Read(const Json& json, T& value, const T* shipped = nullptr) const {
    if constexpr (C == Convention::Library && HasConverter<T>) {
      Converter<T>::Read(json, value, *this);
    } else if constexpr (std::is_same_v<T, bool>) {
      if (!json.is_boolean()) Fail("a boolean", json);
      value = json.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!json.is_string()) Fail("a string", json);
      value = json.get_ref<const std::string&>();
    } else if constexpr (std::is_enum_v<T>) {
      value = ReadEnum<T>(json);
    } else if constexpr (std::is_integral_v<T>) {
      value = ReadInteger<T>(json);
    } else if constexpr (std::is_floating_point_v<T>) {
      if (!json.is_number()) Fail("a number", json);
      value = json.get<T>();
    } else if constexpr (detail::kIsOptional<T>) {
      if (!value) value.emplace();
      Read(json, *value, shipped && *shipped ? &**shipped : nullptr);
    } else if constexpr (detail::IsSharedPtr<T>::value) {
      // A fresh object: the old one may be shared with other owners.
      auto fresh = std::make_shared<typename T::element_type>();
      Read(json, *fresh);
      value = std::move(fresh);
    } else if constexpr (detail::IsVector<T>::value) {
      if (!json.is_array()) Fail("an array", json);
      const T& shippedList = shipped ? *shipped : value;
      T list;
      list.reserve(json.size());
      for (std::size_t i = 0; i < json.size(); ++i) {
        list.emplace_back();
        const auto* shippedElement = !gate_.empty() && i < shippedList.size() ? &shippedList[i] : nullptr;
        const Json& element = json[i];
        Segment segment{nullptr, i};
        if (element.is_null()) {
          using Element = typename T::value_type;
          if constexpr (!detail::kIsOptional<Element> && !detail::IsSharedPtr<Element>::value) {
            path_.push_back(segment);
            Fail("a value", element);
          }
          continue;
        }
        ReadAt(segment, element, list.back(), shippedElement);
      }
      value = std::move(list);
    } else if constexpr (HasFields<T>) {
      ReadFields(json, value, shipped);
    } else {
      static_assert(detail::kAlwaysFalse<T>, "type has no JSON form: declare its fields or a converter");
    }
  }

  // Fills the record's declared fields from `json`, which must be an object.
  template <class T>
  void ReadFields(const Json& json, T& record, const T* shipped = nullptr) const {
    if (!json.is_object()) Fail("an object", json);
    std::apply(
        [&](const auto&... field) {
          (ReadField<T>(json, field.name, record.*field.member, shipped ? &(shipped->*field.member) : nullptr), ...);
        },
        FieldsOf<T>());
    if constexpr (HasRule<T>) {
      const std::string why = VelmoraRule(Tag<T>{}, std::as_const(record));
      if (!why.empty()) {
        const std::string path = PathText();
        throw JsonError("Out of range at " + (path.empty() ? std::string("/") : path) + ": " + why, path);
      }
    }
  }

  // Fills `value` from the member `name` of `object` when it is there and not null.
  template <class T>
  void ReadMember(const Json& object, const char* name, T& value) const {
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) return;
    ReadAt(Segment{name, 0}, *found, value);
  }

  // One declared member of a T through the gate: read, then held to T's ranges.
  template <class T, class M>
  void ReadField(const Json& object, const char* name, M& value, const M* shipped = nullptr) const {
    const auto found = object.find(name);
    if (found == object.end()) return;
    if (found->is_null()) {
      if constexpr (std::is_copy_assignable_v<M>) {
        if (shipped) value = *shipped;
      }
      return;
    }
    const std::string tooLong = LengthFailure<T, M>(name, *found);
    if constexpr (std::is_copy_assignable_v<M>) {
      if (!gate_.empty()) {
        M kept = shipped ? *shipped : value;
        path_.push_back(Segment{name, 0});
        const std::size_t depth = path_.size();
        std::string why = tooLong;
        try {
          if (why.empty()) {
            Read(*found, value, shipped);
            why = detail::RangeFailure<T>(name, value);
          }
        } catch (const JsonError& error) {
          why = error.what();
          path_.resize(depth);  // a failure deeper down may leave its segments
        }
        if (!why.empty()) {
          value = std::move(kept);
          detail::LogKeptMember(gate_, PathText(), why, KeptText(value));
        }
        path_.pop_back();
        return;
      }
    }
    if (tooLong.empty()) ReadAt(Segment{name, 0}, *found, value);
    const std::string why = tooLong.empty() ? detail::RangeFailure<T>(name, value) : tooLong;
    if (!why.empty()) {
      path_.push_back(Segment{name, 0});
      const std::string path = PathText();
      path_.pop_back();
      throw JsonError("Out of range at " + path + ": " + why, path);
    }
  }

  // A list's or text's length out of T's ranges for the member `name`, told
  // before the elements are read; empty otherwise.
  template <class T, class M>
  static std::string LengthFailure(const char* name, const Json& json) {
    using Held = typename detail::Held<M>::type;
    if constexpr (detail::IsVector<Held>::value) {
      if (json.is_array()) return detail::LengthFailure<T, M>(name, json.size());
    } else if constexpr (std::is_same_v<Held, std::string>) {
      if (json.is_string()) return detail::LengthFailure<T, M>(name, json.get_ref<const std::string&>().size());
    }
    return {};
  }

  // Throws JsonError "Expected <what> at <path>, found <kind>".
  [[noreturn]] void Fail(std::string_view what, const Json& found) const {
    const std::string path = PathText();
    throw JsonError("Expected " + std::string(what) + " at " + (path.empty() ? "/" : path) + ", found " +
                        detail::Describe(found),
                    path);
  }

  // The JSON pointer of the value being read.
  std::string PathText() const {
    std::string text;
    for (const Segment& segment : path_) {
      text += '/';
      text += segment.key ? std::string(segment.key) : std::to_string(segment.index);
    }
    return text;
  }

 private:
  struct Segment {
    const char* key;
    std::size_t index;
  };

  template <class T>
  void ReadAt(Segment segment, const Json& json, T& value, const T* shipped = nullptr) const {
    path_.push_back(segment);
    try {
      Read(json, value, shipped);
    } catch (JsonError& error) {
      if (error.Path().empty()) error.SetPath(PathText());
      path_.pop_back();
      throw;
    }
    path_.pop_back();
  }

  template <class T>
  T ReadInteger(const Json& json) const {
    if (json.is_number_unsigned()) {
      const auto number = json.get<std::uint64_t>();
      if (number > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) Fail("a smaller integer", json);
      return static_cast<T>(number);
    }
    if (json.is_number_integer()) {
      const auto number = json.get<std::int64_t>();
      if constexpr (std::is_unsigned_v<T>) {
        if (number < 0 || static_cast<std::uint64_t>(number) > std::numeric_limits<T>::max())
          Fail("an integer in range", json);
      } else {
        if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max())
          Fail("an integer in range", json);
      }
      return static_cast<T>(number);
    }
    Fail("an integer", json);
  }

  template <class E>
  E ReadEnum(const Json& json) const {
    using Underlying = std::underlying_type_t<E>;
    if constexpr (C == Convention::Library && HasEnumNames<E>) {
      if (json.is_string()) {
        const auto byName = EnumFromName<E>(json.get_ref<const std::string&>());
        if (!byName) Fail("a name of " + std::string(EnumInfoOf<E>().typeName), json);
        return *byName;
      }
    }
    if (!json.is_number_integer()) Fail("an integer", json);
    const E value = static_cast<E>(ReadInteger<Underlying>(json));
    if constexpr (HasEnumNames<E>) {
      if (!IsDefined(value)) Fail("a value of " + std::string(EnumInfoOf<E>().typeName), json);
    }
    return value;
  }

  // What a member kept holds, for the log line.
  template <class M>
  std::string KeptText(const M& value) const {
    if constexpr (std::is_arithmetic_v<M> || std::is_enum_v<M> || detail::Sized<M>) {
      return detail::RangeValueText(value);
    } else {
      return "its value";
    }
  }

  std::string gate_;
  mutable std::vector<Segment> path_;
};

}  // namespace engine::json
