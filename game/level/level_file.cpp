/*
 * Turns the bytes of a level file into a checked LevelData, and a LevelData back into ciphertext.
 * ReadLevelFile decides whether the bytes are JSON source or ciphertext; either way the level
 * passes through CheckPlayable before it is returned. CheckPlayable looks at the size, the cells
 * and the locked areas in that order and stops at the first fault, throwing a LevelFormatError
 * with a message and the JSON path of the offending value.
 */
#include "game/level/level_file.hpp"

#include <optional>
#include <string>
#include <vector>

#include "engine/json/enum_names.hpp"
#include "kit/data/security_extensions.hpp"

namespace Velmora {
namespace {

std::string CellText(std::size_t index, const CellData& cell) {
  return "[LevelData] Cell " + std::to_string(index) + " at " + cell.Pos.ToString();
}

// Covers both an absent list and a list with no entries; the null test has to come first because
// list->empty() dereferences.
template <class List>
bool IsEmpty(const List& list) {
  return !list || list->empty();
}

// The view shares the caller's memory, so the bytes must outlive it.
std::string_view AsText(engine::crypto::ByteView bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Width and Height are exclusive limits: on a 5 by 4 board X runs from 0 to 4 and Y from 0 to 3.
bool OnBoard(const LevelData& level, CellPosition position) {
  return position.X >= 0 && position.X < level.Width && position.Y >= 0 && position.Y < level.Height;
}

std::string BoardSize(const LevelData& level) {
  return "the " + std::to_string(level.Width) + " by " + std::to_string(level.Height) + " board";
}

void CheckSize(const LevelData& level) {
  const auto fits = [](int side) { return side >= 1 && side <= MaxLevelSide; };
  if (fits(level.Width) && fits(level.Height)) return;
  // The path names the side at fault; when both are out of range, as with 0 by 0, it is /Width.
  throw LevelFormatError("[LevelData] The level is " + std::to_string(level.Width) + " by " +
                             std::to_string(level.Height) + " cells; each side must be 1 to " +
                             std::to_string(MaxLevelSide),
                         fits(level.Width) ? "/Height" : "/Width");
}

// A car without a colour never merges, so the level could never be won.
[[noreturn]] void RefuseCarWithoutColour(std::size_t index, const CellData& cell, const std::string& path) {
  throw LevelFormatError(CellText(index, cell) + " has a car without a colour", path);
}

// A box, a key, a propeller or a chain works on the car it rides on; on a
// wall it would have none.
bool RidesOnACar(MechanicType type) {
  switch (type) {
    case MechanicType::MysteriousBox:
    case MechanicType::Key:
    case MechanicType::Propeller:
    case MechanicType::Chain: return true;
    default: return false;
  }
}

void CheckWallMechanics(std::size_t index, const CellData& cell, const std::string& path) {
  const auto& mechanics = static_cast<const WallContent&>(*cell.Content).Mechanics;
  if (!mechanics) return;
  // Null entries are passed over; the error path carries the entry's index, so a key in second
  // place is reported at Mechanics/1.
  for (std::size_t i = 0; i < mechanics->size(); ++i)
    if ((*mechanics)[i] && RidesOnACar((*mechanics)[i]->MechanicType()))
      throw LevelFormatError(CellText(index, cell) + " is a wall with a " +
                                 engine::json::EnumText((*mechanics)[i]->MechanicType()) +
                                 ", which only a car can carry",
                             path + "/Content/Mechanics/" + std::to_string(i));
}

// The error texts are made only when there is one to report.

void CheckCell(const LevelData& level, std::size_t index) {
  if (!level.Cells[index] || !level.Cells[index]->Content) return;  // the model's reading refuses these
  const CellData& cell = *level.Cells[index];
  const auto path = [index] { return "/Cells/" + std::to_string(index); };
  if (!OnBoard(level, cell.Pos))
    throw LevelFormatError(CellText(index, cell) + " is outside " + BoardSize(level), path() + "/Pos");
  std::shared_ptr<CarContent> car;
  if (cell.Content->TryGetCurrentCar(car) && car && !car->IsValid())
    RefuseCarWithoutColour(index, cell, path() + "/Content/CarContent");
  if (cell.Content->Type() == CellType::Wall) CheckWallMechanics(index, cell, path());
  // The checks below cast to TunnelContent, so other cell types must leave here.
  if (cell.Content->Type() != CellType::Tunnel) return;
  // Every entry of the queue is counted as a car to merge from the start.
  const auto& queue = static_cast<const TunnelContent&>(*cell.Content).CarQueue;
  const auto entry = [&](std::size_t i) { return path() + "/Content/CarQueue/" + std::to_string(i); };
  if (IsEmpty(queue))
    throw LevelFormatError(CellText(index, cell) + " is a tunnel without cars", path() + "/Content/CarQueue");
  for (std::size_t i = 0; i < queue->size(); ++i) {
    // The null test must precede IsValid(), which is called through the entry.
    if (!(*queue)[i]) throw LevelFormatError(CellText(index, cell) + " is a tunnel with an empty car entry", entry(i));
    if (!(*queue)[i]->IsValid()) RefuseCarWithoutColour(index, cell, entry(i));
  }
}

// Dereferences positions without a test, so CheckLockedArea rules out an absent list first.
void CheckPositions(const LevelData& level, const std::optional<std::vector<CellPosition>>& positions,
                    const std::string& where, const char* kind, const std::string& path) {
  for (std::size_t i = 0; i < positions->size(); ++i)
    if (!OnBoard(level, (*positions)[i]))
      throw LevelFormatError(where + " has the " + kind + " " + (*positions)[i].ToString() + " outside " +
                                 BoardSize(level),
                             path + "/" + std::to_string(i));
}

void CheckLockedArea(const LevelData& level, std::size_t index) {
  const auto& area = (*level.LockedAreas)[index];
  if (!area) return;  // the board skips a missing area itself
  const std::string where = "[LevelData] Locked area " + std::to_string(index);
  const std::string path = "/LockedAreas/" + std::to_string(index);
  if (IsEmpty(area->Area)) throw LevelFormatError(where + " has no cells", path + "/Area");
  if (IsEmpty(area->Doors)) throw LevelFormatError(where + " has no doors", path + "/Doors");
  CheckPositions(level, area->Area, where, "cell", path + "/Area");
  CheckPositions(level, area->Doors, where, "door", path + "/Doors");
}

}  // namespace

void CheckPlayable(const LevelData& level) {
  if (level.Cells.empty()) throw LevelFormatError("[LevelData] The level has no cells", "/Cells");
  // The size is checked before the cells because OnBoard measures each position against Width and
  // Height.
  CheckSize(level);
  for (std::size_t i = 0; i < level.Cells.size(); ++i) CheckCell(level, i);
  if (!level.LockedAreas) return;
  for (std::size_t i = 0; i < level.LockedAreas->size(); ++i) CheckLockedArea(level, i);
}

std::shared_ptr<LevelData> ReadPlayableLevel(std::string_view json) {
  auto level = LevelFromJson(json);
  CheckPlayable(*level);
  return level;
}

std::shared_ptr<LevelData> DecryptLevel(engine::crypto::ByteView bytes) {
  std::string json;
  // Only the deciphering is inside the try, so faults found in the JSON text keep their own
  // message and path.
  try {
    json = ZIDeroRor::Extentions::SecurityExtensions::Decrypt(bytes);
  } catch (const std::exception& error) {
    throw LevelFormatError(std::string("Cannot decipher the level file: ") + error.what());
  }
  return ReadPlayableLevel(json);
}

std::shared_ptr<LevelData> ReadLevelFile(engine::crypto::ByteView bytes) {
  const std::string_view text = AsText(bytes);
  // Leading blanks are skipped only to find the first character; the parser receives the full
  // text.
  const auto start = text.find_first_not_of(" \t\r\n");
  // Ciphertext can begin with '{' too; only a text that parses is a source.
  if (start != std::string_view::npos && text[start] == '{') {
    std::optional<engine::json::Json> json;
    try {
      json = engine::json::Parse(text);
    } catch (const engine::json::JsonError&) {
      // not a source; perhaps ciphertext
    }
    // Once the text parses, it is taken as source: errors from here on go to the caller and
    // deciphering is not tried.
    if (json) {
      auto level = LevelFromJsonValue(*json);
      CheckPlayable(*level);
      return level;
    }
    // A length that is not a multiple of 16 rules out ciphertext: 50 bytes leave a remainder of 2
    // and are parsed again just to raise the error, while 64 bytes are first tried as ciphertext.
    if (bytes.size() % 16 != 0) return ReadPlayableLevel(text);  // reports its JSON error
    try {
      return DecryptLevel(bytes);
    } catch (const LevelFormatError&) {
      return ReadPlayableLevel(text);  // a broken source: report its JSON error
    }
  }
  // Also reached for empty or all-blank input, where start is npos.
  return DecryptLevel(bytes);
}

// Does not run CheckPlayable; a level is checked when it is read back.
engine::crypto::Bytes EncryptLevel(const LevelData& level) {
  return ZIDeroRor::Extentions::SecurityExtensions::Encrypt(LevelToJson(level));
}

}  // namespace Velmora
