#include "game/level/level_file.hpp"

#include <string>

#include "kit/data/security_extensions.hpp"

namespace Velmora {
namespace {

std::string CellText(std::size_t index, const CellData& cell) {
  return "[LevelData] Cell " + std::to_string(index) + " at " + cell.Pos.ToString();
}

template <class List>
bool IsEmpty(const List& list) {
  return !list || list->empty();
}

std::string_view AsText(engine::crypto::ByteView bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

void CheckPlayable(const LevelData& level) {
  if (level.Cells.empty()) throw LevelFormatError("[LevelData] The level has no cells", "/Cells");
  for (std::size_t i = 0; i < level.Cells.size(); ++i) {
    const auto& cell = level.Cells[i];
    if (!cell || !cell->Content || cell->Content->Type() != CellType::Tunnel) continue;
    if (IsEmpty(static_cast<const TunnelContent&>(*cell->Content).CarQueue))
      throw LevelFormatError(CellText(i, *cell) + " is a tunnel without cars",
                             "/Cells/" + std::to_string(i) + "/Content/CarQueue");
  }
  if (!level.LockedAreas) return;
  for (std::size_t i = 0; i < level.LockedAreas->size(); ++i) {
    const auto& area = (*level.LockedAreas)[i];
    if (!area) continue;  // the board skips a missing area itself
    const std::string where = "[LevelData] Locked area " + std::to_string(i);
    const std::string path = "/LockedAreas/" + std::to_string(i);
    if (IsEmpty(area->Area)) throw LevelFormatError(where + " has no cells", path + "/Area");
    if (IsEmpty(area->Doors)) throw LevelFormatError(where + " has no doors", path + "/Doors");
  }
}

std::shared_ptr<LevelData> ReadPlayableLevel(std::string_view json) {
  auto level = LevelFromJson(json);
  CheckPlayable(*level);
  return level;
}

std::shared_ptr<LevelData> DecryptLevel(engine::crypto::ByteView bytes) {
  std::string json;
  try {
    json = ZIDeroRor::Extentions::SecurityExtensions::Decrypt(bytes);
  } catch (const std::exception& error) {
    throw LevelFormatError(std::string("Cannot decipher the level file: ") + error.what());
  }
  return ReadPlayableLevel(json);
}

std::shared_ptr<LevelData> ReadLevelFile(engine::crypto::ByteView bytes) {
  const std::string_view text = AsText(bytes);
  const auto start = text.find_first_not_of(" \t\r\n");
  // Ciphertext can begin with '{' too; only a text that parses is a source.
  if (start != std::string_view::npos && text[start] == '{') {
    bool parses = true;
    try {
      engine::json::Parse(text);
    } catch (const engine::json::JsonError&) {
      parses = false;
    }
    if (parses || bytes.size() % 16 != 0) return ReadPlayableLevel(text);
    try {
      return DecryptLevel(bytes);
    } catch (const LevelFormatError&) {
      return ReadPlayableLevel(text);  // a broken source: report its JSON error
    }
  }
  return DecryptLevel(bytes);
}

engine::crypto::Bytes EncryptLevel(const LevelData& level) {
  return ZIDeroRor::Extentions::SecurityExtensions::Encrypt(LevelToJson(level));
}

}  // namespace Velmora
