#pragma once
// Test helper: damages a level source the ways a broken or hostile file
// would. A few edits of the JSON tree (rows of kEdits), then one way of
// turning it into file bytes (rows of kPackings). The same seed gives the
// same damage on every machine (the generator's raw output only).

#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/crypto/crypto.hpp"
#include "engine/json/value.hpp"
#include "kit/data/security_extensions.hpp"

namespace Velmora::Gameplay::Testing {

class LevelMutator {
 public:
  using Json = engine::json::Json;

  struct Damaged {
    std::string what;  // the edits and the packing, for a failure's message
    engine::crypto::Bytes bytes;
  };

  explicit LevelMutator(std::uint32_t seed) : random_(seed) {}

  Damaged Mutate(const Json& source) {
    Damaged damaged;
    Json level = source;
    splices_.clear();
    for (int edits = 1 + static_cast<int>(Below(3)); edits > 0; --edits) {
      const Edit& edit = kEdits[Below(std::size(kEdits))];
      (this->*edit.apply)(level);
      damaged.what += std::string(edit.name) + ", ";
    }
    const Packing& packing = PickPacking();
    damaged.bytes = (this->*packing.apply)(Text(level));
    damaged.what += packing.name;
    return damaged;
  }

 private:
  struct Edit {
    const char* name;
    void (LevelMutator::*apply)(Json& level);
  };
  struct Packing {
    const char* name;
    int weight;
    engine::crypto::Bytes (LevelMutator::*apply)(const std::string& text);
  };

  std::size_t Below(std::size_t bound) { return bound == 0 ? 0 : random_() % bound; }
  template <class T, std::size_t N>
  const T& Pick(const T (&table)[N]) {
    return table[Below(N)];
  }

  const Packing& PickPacking() {
    int total = 0;
    for (const Packing& packing : kPackings) total += packing.weight;
    int at = static_cast<int>(Below(static_cast<std::size_t>(total)));
    for (const Packing& packing : kPackings)
      if ((at -= packing.weight) < 0) return packing;
    return kPackings[0];
  }

  // Every value of the tree, containers included, root first.
  static void Collect(Json& value, std::vector<Json*>& into) {
    into.push_back(&value);
    if (value.is_structured())
      for (Json& child : value) Collect(child, into);
  }
  Json& AnyValue(Json& level) {
    std::vector<Json*> values;
    Collect(level, values);
    return *values[Below(values.size())];
  }
  Json* AnyContainer(Json& level) {
    std::vector<Json*> values;
    Collect(level, values);
    std::erase_if(values, [](const Json* value) { return !value->is_structured() || value->empty(); });
    return values.empty() ? nullptr : values[Below(values.size())];
  }

  // Raw text put where the tree holds a marker string, for what a tree
  // cannot hold (numbers beyond double, duplicate members).
  void Splice(Json& at, std::string text) {
    const std::string marker = "@splice" + std::to_string(splices_.size()) + "@";
    at = marker;
    splices_.emplace_back('"' + marker + '"', std::move(text));
  }
  std::string Text(const Json& level) {
    std::string text = level.dump();
    for (const auto& [marker, raw] : splices_)
      if (const auto at = text.find(marker); at != std::string::npos) text.replace(at, marker.size(), raw);
    return text;
  }

  void ReplaceByExtreme(Json& level) { Splice(AnyValue(level), Pick(kExtremes)); }
  void ReplaceByWrongType(Json& level) { AnyValue(level) = Json::parse(Pick(kWrongTypes)); }
  void ExtremeSize(Json& level) {
    if (!level.is_object()) return;
    Splice(level[Below(2) == 0 ? "Width" : "Height"], Pick(kExtremes));
  }
  void Drop(Json& level) {
    Json* container = AnyContainer(level);
    if (container == nullptr) return;
    const std::size_t index = Below(container->size());
    if (container->is_array()) {
      container->erase(index);
    } else {
      container->erase(std::next(container->begin(), static_cast<std::ptrdiff_t>(index)));
    }
  }
  // An array element twice in a row; a member twice in one object.
  void Duplicate(Json& level) {
    Json* container = AnyContainer(level);
    if (container == nullptr) return;
    const std::size_t index = Below(container->size());
    if (container->is_array()) {
      container->insert(container->begin() + static_cast<std::ptrdiff_t>(index), (*container)[index]);
      return;
    }
    const auto member = std::next(container->begin(), static_cast<std::ptrdiff_t>(index));
    const std::string copy = Json(member.key()).dump() + ":" + member.value().dump();
    Json& last = (*container)["@duplicate@"];
    Splice(last, "null," + copy);  // the marker's own member then reads as null
  }
  void CutList(Json& level) {
    std::vector<Json*> values;
    Collect(level, values);
    std::erase_if(values, [](const Json* value) { return !value->is_array() || value->empty(); });
    if (values.empty()) return;
    Json& list = *values[Below(values.size())];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(Below(list.size())), list.end());
  }
  void ReplaceContent(Json& level) {
    if (!level.is_object() || !level.contains("Cells") || !level["Cells"].is_array() || level["Cells"].empty()) return;
    Json& cell = level["Cells"][Below(level["Cells"].size())];
    if (cell.is_object()) cell["Content"] = Json::parse(Pick(kContents));
  }
  void AddLockedAreas(Json& level) {
    if (level.is_object()) level["LockedAreas"] = Json::parse(kLockedAreas);
  }
  // Far deeper than any level: reading must not recurse once per bracket.
  void NestDeep(Json& level) {
    constexpr std::size_t depth = 20000;
    Splice(AnyValue(level), std::string(depth, '[') + std::string(depth, ']'));
  }

  engine::crypto::Bytes AsText(const std::string& text) { return {text.begin(), text.end()}; }
  engine::crypto::Bytes Truncated(const std::string& text) {
    return {text.begin(), text.begin() + static_cast<std::ptrdiff_t>(Below(text.size()))};
  }
  engine::crypto::Bytes Enciphered(const std::string& text) {
    return ZIDeroRor::Extentions::SecurityExtensions::Encrypt(text);
  }
  engine::crypto::Bytes EncipheredAndFlipped(const std::string& text) {
    engine::crypto::Bytes bytes = Enciphered(text);
    bytes[Below(bytes.size())] ^= static_cast<std::uint8_t>(1 + Below(255));
    return bytes;
  }
  engine::crypto::Bytes RandomBytes(const std::string&) {
    engine::crypto::Bytes bytes(Below(4) == 0 ? 16 * Below(8) : Below(200));
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random_());
    return bytes;
  }

  std::mt19937 random_;
  std::vector<std::pair<std::string, std::string>> splices_;  // marker text, raw text

  // Numbers at and beyond the ends of the ranges the model reads.
  static constexpr const char* kExtremes[] = {
      "2147483647", "-2147483648", "2147483648", "-2147483649", "18446744073709551615", "1e999", "-1e308",
      "0.5",        "-1",          "0",          "100",         "101",                  "99999999999999999999999"};
  // Values of the wrong type, and names that are right somewhere else.
  static constexpr const char* kWrongTypes[] = {"null", "true", "\"x\"", "\"\"", "[]", "{}", "3.5",
                                                "\"Tunnel\"", "\"Red\"", "\"Down\"", "\"None\"", "[null]"};
  // Cell contents that reach the curtain, tunnel and mechanic paths: boxes
  // on walls and boxes without parts among them.
  static constexpr const char* kContents[] = {
      R"({"Type":"Tunnel","Direction":"Left","CarQueue":[{"Color":"Red"},{"Color":"Blue"}]})",
      R"({"Type":"Tunnel","Direction":3,"CarQueue":[null,{"Color":"None"}]})",
      R"({"Type":"Tunnel","Direction":"Down","CarQueue":[{"Color":"Green"}]})",
      R"({"Type":"Curtain","CurtainColor":"Blue","CarContent":{"Color":"Red","Mechanics":[{"MechanicType":"Key","Color":"Blue"}]}})",
      R"({"Type":"Curtain","CurtainColor":"None"})",
      R"({"Type":"Parking","CarContent":{"Color":"Cyan","Mechanics":[{"MechanicType":"Chain","ChainId":1},{"MechanicType":"MysteriousBox","BreakCount":-5}]}})",
      R"({"Type":"Parking","CarContent":{"Color":"Red","Mechanics":[{"MechanicType":"Propeller"},null]}})",
      R"({"Type":"Parking","CarContent":{"Color":"None"}})",
      R"({"Type":"Wall","Mechanics":[{"MechanicType":"LaneBlockerBasic","ContentDirection":"Up","BlockerState":0,"BlockRange":2147483647}]})",
      R"({"Type":"Wall","Mechanics":[{"MechanicType":"MysteriousBox","BreakCount":5}]})",
      R"({"Type":"Wall","Mechanics":[{"MechanicType":"MysteriousBox","BreakCount":2},{"MechanicType":"Propeller"}]})",
      R"({"Type":"Parking","CarContent":{"Color":"Green","Mechanics":[{"MechanicType":"MysteriousBox","BreakCount":0}]}})",
  };
  static constexpr const char* kLockedAreas =
      R"([{"Type":1,"BreakCount":0,"ExitDirection":"Up","Area":[{"X":0,"Y":0},{"X":1,"Y":0}],"Doors":[{"X":1,"Y":0}]}])";

  static constexpr Edit kEdits[] = {
      {"an extreme number", &LevelMutator::ReplaceByExtreme},
      {"a wrong type", &LevelMutator::ReplaceByWrongType},
      {"an extreme size", &LevelMutator::ExtremeSize},
      {"a member or element dropped", &LevelMutator::Drop},
      {"a member or element duplicated", &LevelMutator::Duplicate},
      {"a list cut", &LevelMutator::CutList},
      {"a cell's content replaced", &LevelMutator::ReplaceContent},
      {"locked areas added", &LevelMutator::AddLockedAreas},
      {"a value nested deep", &LevelMutator::NestDeep},
  };
  // Text most often: most of the damage is done to the tree.
  static constexpr Packing kPackings[] = {
      {"as text", 4, &LevelMutator::AsText},
      {"as text cut short", 1, &LevelMutator::Truncated},
      {"enciphered", 1, &LevelMutator::Enciphered},
      {"enciphered with a byte changed", 1, &LevelMutator::EncipheredAndFlipped},
      {"random bytes", 1, &LevelMutator::RandomBytes},
  };
};

}  // namespace Velmora::Gameplay::Testing
