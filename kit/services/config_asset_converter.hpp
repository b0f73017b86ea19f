#pragma once
// ConfigAssetConverter<Base>: the JSON library converter of a polymorphic
// config asset held as std::shared_ptr<Base>. The object names its type in a
// "$type" member, first; the type must be one this build registered for Base
// (ConfigAssetTypes<Base>::Register), so remote input never picks an arbitrary
// type. Reading creates a new asset of that type and fills it from the same
// object; a missing "$type" fails with "Missing $type field.", a name not
// registered (an empty one too) with "Unknown type: " and the name.
// Declare it for a base with
//   template <> struct engine::json::Converter<std::shared_ptr<Base>> : ConfigAssetConverter<Base> {};

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "engine/json/json.hpp"

template <class Base>
class ConfigAssetTypes {
 public:
  template <class Derived>
  static void Register(std::string fullName) {
    Entry entry{
        fullName,
        [](const engine::json::Json& in, const engine::json::LibraryReader& reader) -> std::shared_ptr<Base> {
          auto asset = std::make_shared<Derived>();
          reader.ReadFields(in, *asset);
          return asset;
        },
        [](engine::json::Json& out, const Base& value, const engine::json::LibraryWriter& writer) {
          writer.WriteFields(out, static_cast<const Derived&>(value));
        }};
    ByName()[fullName] = entry;
    ByType()[std::type_index(typeid(Derived))] = std::move(entry);
  }

  static std::shared_ptr<Base> Read(const engine::json::Json& in, const engine::json::LibraryReader& reader) {
    if (!in.is_object()) reader.Fail("an object", in);
    const auto type = in.find("$type");
    if (type == in.end() || type->is_null()) throw engine::json::JsonError("Missing $type field.");
    const std::string name = type->is_string() ? type->template get<std::string>() : type->dump();
    const auto found = ByName().find(name);
    if (found == ByName().end()) throw engine::json::JsonError("Unknown type: " + name);
    return found->second.read(in, reader);
  }

  static void Write(engine::json::Json& out, const Base& value, const engine::json::LibraryWriter& writer) {
    const auto found = ByType().find(std::type_index(typeid(value)));
    if (found == ByType().end())
      throw engine::json::JsonError(std::string("Unknown type: ") + typeid(value).name());
    out = engine::json::Json::object();
    out["$type"] = found->second.name;
    found->second.write(out, value, writer);
  }

 private:
  struct Entry {
    std::string name;
    std::function<std::shared_ptr<Base>(const engine::json::Json&, const engine::json::LibraryReader&)> read;
    std::function<void(engine::json::Json&, const Base&, const engine::json::LibraryWriter&)> write;
  };
  static std::map<std::string, Entry>& ByName() {
    static std::map<std::string, Entry> entries;
    return entries;
  }
  static std::map<std::type_index, Entry>& ByType() {
    static std::map<std::type_index, Entry> entries;
    return entries;
  }
};

template <class Base>
struct ConfigAssetConverter {
  static void Write(engine::json::Json& out, const std::shared_ptr<Base>& value,
                    const engine::json::LibraryWriter& writer) {
    ConfigAssetTypes<Base>::Write(out, *value, writer);
  }
  static void Read(const engine::json::Json& in, std::shared_ptr<Base>& value,
                   const engine::json::LibraryReader& reader) {
    value = ConfigAssetTypes<Base>::Read(in, reader);
  }
};
