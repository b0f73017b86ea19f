/*
 * Turns levels into JSON and back through converters that the engine's JSON library calls for cell
 * contents, mechanics, locked areas and the level itself. A polymorphic record is written with its
 * kind as the first member; reading looks at that member first, makes the matching record and then
 * fills in its fields. Once a level has been read, Validate walks its cells for missing contents
 * and empty mechanic entries. LevelFromJson parses the text and hands the tree to
 * LevelFromJsonValue, and both turn failures into LevelFormatError.
 */
#include "game/level/level_json.hpp"

#include <limits>
#include <optional>
#include <string>

namespace engine::json {
namespace {

using Velmora::CellContent;
using Velmora::CellType;
using Velmora::MechanicContent;
using Velmora::MechanicType;

// A discriminator member: absent (or null), or a name or number; its text
// for error messages (the name when it has one) is made only for them.
template <class E>
struct Discriminator {
  // Points into the object being read, which must outlive this; null stands for a missing member.
  const Json* found = nullptr;
  // Stays empty for a fraction or an integer outside 32 bits. A number in range is kept even when
  // no enumerator has it, so the switches on it must cope with that.
  std::optional<E> value;

  bool present() const { return found != nullptr; }
  // Needs present(). A string is shown as it was given, a number by its enumerator's name where it
  // has one, and anything else as JSON: mechanic 0 reads None, while 11 stays 11.
  std::string Text() const {
    if (found->is_string()) return found->get<std::string>();
    return value ? EnumText(*value) : found->dump();
  }
};

template <class E>
Discriminator<E> ReadDiscriminator(const Json& object, const char* member) {
  Discriminator<E> result;
  const auto found = object.find(member);
  if (found == object.end() || found->is_null()) return result;
  result.found = &*found;
  if (found->is_string()) {
    result.value = EnumFromName<E>(found->get_ref<const std::string&>());
  } else if (found->is_number_integer()) {
    const auto number = found->get<std::int64_t>();
    // An integer too large for int64 would come out negative above, so unsigned values are
    // compared as uint64 first. Without the 32-bit limits 4294967296 could be cut down to 0, which
    // is a valid cell type; here it leaves the value empty and is refused.
    if (!found->is_number_unsigned() || found->get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max())
      if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max())
        result.value = static_cast<E>(number);
  }
  return result;
}

// Makes a T with its defaults and overlays the members found in the JSON. The record is returned
// only when its fields were read without error, so a failure leaves the caller's pointer as it
// was.
template <class Base, class T>
std::shared_ptr<Base> ReadAs(const Json& in, const LibraryReader& reader) {
  auto record = std::make_shared<T>();
  reader.ReadFields(in, *record);
  return record;
}

// The cast is unchecked: T must be the record's real type, which the callers take from its own
// type method.
template <class T, class Base>
void WriteAs(Json& out, const Base& record, const LibraryWriter& writer) {
  writer.WriteFields(out, static_cast<const T&>(record));
}

// The texts of a cell's errors, made only when there is one to report.
struct CellPlace {
  std::size_t index;
  // May be null. Path() needs only the index, but Where() reads the position and must not be
  // called for a null cell.
  const Velmora::CellData* cell;
  std::string Path() const { return "/Cells/" + std::to_string(index); }
  std::string Where() const { return "[LevelData] Cell " + std::to_string(index) + " at " + cell->Pos.ToString(); }
};

// `below` gives the path of the list's owner under the cell's content.
template <class Below>
void CheckMechanics(const std::shared_ptr<Velmora::MechanicList>& list, const CellPlace& place, Below below) {
  // No list at all is valid; it is the state of an absent Mechanics member.
  if (!list) return;
  for (std::size_t i = 0; i < list->size(); ++i)
    if (!(*list)[i])
      throw JsonError(place.Where() + " has an empty mechanic entry",
                      place.Path() + "/Content" + below() + "/Mechanics/" + std::to_string(i));
}

template <class Below>
void CheckCar(const std::shared_ptr<Velmora::CarContent>& car, const CellPlace& place, Below below) {
  // A null car passes: a parking or curtain cell may be empty, and a null tunnel entry is left to
  // CheckPlayable.
  if (car) CheckMechanics(car->Mechanics, place, below);
}

// Every cell must have content and no mechanic list an empty entry: the
// board is built from them without further checks.
void Validate(const Velmora::LevelData& level) {
  for (std::size_t i = 0; i < level.Cells.size(); ++i) {
    const auto& cell = level.Cells[i];
    const CellPlace place{i, cell.get()};
    if (!cell) throw JsonError("[LevelData] Cell " + std::to_string(i) + " is null", place.Path());
    if (!cell->Content) throw JsonError(place.Where() + " has no content", place.Path() + "/Content");
    const auto carContent = [] { return std::string("/CarContent"); };
    switch (cell->Content->Type()) {
      case CellType::Parking:
        CheckCar(static_cast<const Velmora::ParkingContent&>(*cell->Content).CarContent, place, carContent);
        break;
      case CellType::Wall:
        // A wall's list hangs directly under its content, giving /Cells/1/Content/Mechanics/0,
        // where a car's list has /CarContent in between.
        CheckMechanics(static_cast<const Velmora::WallContent&>(*cell->Content).Mechanics, place,
                       [] { return std::string(); });
        break;
      case CellType::Curtain:
        CheckCar(static_cast<const Velmora::CurtainContent&>(*cell->Content).CarContent, place, carContent);
        break;
      case CellType::Tunnel: {
        const auto& queue = static_cast<const Velmora::TunnelContent&>(*cell->Content).CarQueue;
        // Leaves the switch, not the loop: a tunnel without a queue is readable, and refusing it
        // is up to CheckPlayable.
        if (!queue) break;
        for (std::size_t car = 0; car < queue->size(); ++car)
          CheckCar((*queue)[car], place, [car] { return "/CarQueue/" + std::to_string(car); });
        break;
      }
    }
  }
}

}  // namespace

void Converter<std::shared_ptr<CellContent>>::Write(Json& out, const std::shared_ptr<CellContent>& content,
                                                    const LibraryWriter& writer) {
  out = Json::object();
  // Written before the fields so that it leads the object; the content must not be null.
  out["Type"] = writer.Write(content->Type());
  switch (content->Type()) {
    case CellType::Parking: WriteAs<Velmora::ParkingContent>(out, *content, writer); break;
    case CellType::Wall: WriteAs<Velmora::WallContent>(out, *content, writer); break;
    case CellType::Curtain: WriteAs<Velmora::CurtainContent>(out, *content, writer); break;
    case CellType::Tunnel: WriteAs<Velmora::TunnelContent>(out, *content, writer); break;
  }
}

void Converter<std::shared_ptr<CellContent>>::Read(const Json& in, std::shared_ptr<CellContent>& content,
                                                   const LibraryReader& reader) {
  if (!in.is_object()) reader.Fail("a cell content object", in);
  const auto type = ReadDiscriminator<CellType>(in, "Type");
  // Thrown without a path. The reader around it supplies the pointer, such as /Cells/0/Content, by
  // the time the error is caught.
  if (!type.present()) throw JsonError("[CellContentConverter] Missing cell type");
  if (type.value) {
    // There is no default case: a number without an enumerator, such as 7, matches nothing and
    // drops through to the error below.
    switch (*type.value) {
      case CellType::Parking: content = ReadAs<CellContent, Velmora::ParkingContent>(in, reader); return;
      case CellType::Wall: content = ReadAs<CellContent, Velmora::WallContent>(in, reader); return;
      case CellType::Curtain: content = ReadAs<CellContent, Velmora::CurtainContent>(in, reader); return;
      case CellType::Tunnel: content = ReadAs<CellContent, Velmora::TunnelContent>(in, reader); return;
    }
  }
  throw JsonError("[CellContentConverter] Unknown cell type: " + type.Text());
}

void Converter<std::shared_ptr<MechanicContent>>::Write(Json& out, const std::shared_ptr<MechanicContent>& record,
                                                        const LibraryWriter& writer) {
  using namespace Velmora;
  out = Json::object();
  out["MechanicType"] = writer.Write(record->MechanicType());
  switch (record->MechanicType()) {
    case MechanicType::MysteriousBox: WriteAs<MysteriousBoxContent>(out, *record, writer); break;
    case MechanicType::Key: WriteAs<KeyContent>(out, *record, writer); break;
    case MechanicType::Rocket: WriteAs<RocketContent>(out, *record, writer); break;
    case MechanicType::Bomb: WriteAs<BombContent>(out, *record, writer); break;
    case MechanicType::Chain: WriteAs<ChainContent>(out, *record, writer); break;
    case MechanicType::LaneBlockerBasic: WriteAs<LaneBlockerBasicContent>(out, *record, writer); break;
    case MechanicType::LaneBlockerBreak: WriteAs<LaneBlockerBreakContent>(out, *record, writer); break;
    default: break;  // Propeller, Magnet and MysteriousSkin have no fields
  }
}

void Converter<std::shared_ptr<MechanicContent>>::Read(const Json& in, std::shared_ptr<MechanicContent>& record,
                                                       const LibraryReader& reader) {
  using namespace Velmora;
  if (!in.is_object()) reader.Fail("a mechanic object", in);
  const auto type = ReadDiscriminator<Velmora::MechanicType>(in, "MechanicType");
  if (!type.present()) throw JsonError("[MechanicContentConverter] Missing mechanic type");
  if (type.value) {
    switch (*type.value) {
      case MechanicType::MysteriousBox: record = ReadAs<MechanicContent, MysteriousBoxContent>(in, reader); return;
      case MechanicType::Key: record = ReadAs<MechanicContent, KeyContent>(in, reader); return;
      case MechanicType::Rocket: record = ReadAs<MechanicContent, RocketContent>(in, reader); return;
      case MechanicType::Bomb: record = ReadAs<MechanicContent, BombContent>(in, reader); return;
      case MechanicType::Propeller: record = ReadAs<MechanicContent, PropellerContent>(in, reader); return;
      case MechanicType::Magnet: record = ReadAs<MechanicContent, MagnetContent>(in, reader); return;
      case MechanicType::MysteriousSkin: record = ReadAs<MechanicContent, MysteriousSkinContent>(in, reader); return;
      case MechanicType::Chain: record = ReadAs<MechanicContent, ChainContent>(in, reader); return;
      case MechanicType::LaneBlockerBasic:
        record = ReadAs<MechanicContent, LaneBlockerBasicContent>(in, reader);
        return;
      case MechanicType::LaneBlockerBreak:
        record = ReadAs<MechanicContent, LaneBlockerBreakContent>(in, reader);
        return;
      // None is a known name but no mechanic, so it joins the unknown ones and the error says
      // None.
      case MechanicType::None: break;
    }
  }
  throw JsonError("[MechanicContentConverter] Unknown mechanic type: " + type.Text());
}

void Converter<std::shared_ptr<Velmora::LockedAreaContent>>::Write(
    Json& out, const std::shared_ptr<Velmora::LockedAreaContent>& area, const LibraryWriter& writer) {
  out = Json::object();
  out["Type"] = writer.Write(area->Type());
  writer.WriteFields(out, *area);
}

void Converter<std::shared_ptr<Velmora::LockedAreaContent>>::Read(
    const Json& in, std::shared_ptr<Velmora::LockedAreaContent>& area, const LibraryReader& reader) {
  if (!in.is_object()) reader.Fail("a map item object", in);
  const auto type = ReadDiscriminator<Velmora::MapItemType>(in, "Type");
  if (!type.present()) throw JsonError("[MapItem Converter] Missing map item type");
  // An empty value also differs from LockedArea, so numbers out of range and other item types end
  // in the same error.
  if (type.value != Velmora::MapItemType::LockedArea)
    throw JsonError("[MapItem Converter] Unknown map item type: " + type.Text());
  // Filled apart and moved over at the end, so area keeps its old value if a field fails.
  auto fresh = std::make_shared<Velmora::LockedAreaContent>();
  reader.ReadFields(in, *fresh);
  area = std::move(fresh);
}

void Converter<Velmora::LevelData>::Write(Json& out, const Velmora::LevelData& level, const LibraryWriter& writer) {
  out = Json::object();
  writer.WriteFields(out, level);
}

void Converter<Velmora::LevelData>::Read(const Json& in, Velmora::LevelData& level, const LibraryReader& reader) {
  reader.ReadFields(in, level);
  // Runs after the fields are in place, so on failure level is already filled; LevelFromJsonValue
  // drops it and its callers see no partial one.
  Validate(level);
}

}  // namespace engine::json

namespace Velmora {

// Nulls are left out but zeros and empty lists are written, and an indent of -1 keeps the text on
// one line.
engine::json::library::Options LevelJsonOptions() { return {.omitNulls = true, .indent = -1}; }

std::string LevelToJson(const LevelData& level) { return engine::json::library::ToJson(level, LevelJsonOptions()); }

std::shared_ptr<LevelData> LevelFromJson(std::string_view text) {
  engine::json::Json json;
  try {
    // Parsing has its own try because LevelFromJsonValue already converts its errors.
    json = engine::json::Parse(text);
  } catch (const engine::json::JsonError& error) {
    throw LevelFormatError(error.what(), error.Path());
  }
  auto level = LevelFromJsonValue(json);
  engine::json::DiscardParsed(json);
  return level;
}

std::shared_ptr<LevelData> LevelFromJsonValue(const engine::json::Json& json) {
  try {
    auto level = std::make_shared<LevelData>();
    engine::json::LibraryReader().Read(json, *level);
    return level;
  } catch (const engine::json::JsonError& error) {
    throw LevelFormatError(error.what(), error.Path());
  } catch (const engine::json::Json::exception& error) {
    // Errors raised by the JSON library itself have no pointer to pass on, so they get a prefix
    // and no path.
    throw LevelFormatError(std::string("Malformed level: ") + error.what());
  }
}

}  // namespace Velmora
