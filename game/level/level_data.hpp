#pragma once
// A level: its header, its cells and its locked areas. The records are
// mutable and shared by reference between the loader, the grid and the
// editor; a LevelData owns its cells and map items through shared pointers.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/codec.hpp"
#include "game/level/cell_content.hpp"
#include "game/level/cell_position.hpp"
#include "game/level/map_item.hpp"

namespace Velmora {

class CellData {
 public:
  CellPosition Pos;
  std::shared_ptr<CellContent> Content;

  CellData() = default;
  CellData(int x, int y, std::shared_ptr<CellContent> content) : Pos(x, y), Content(std::move(content)) {}
  CellData(CellPosition pos, std::shared_ptr<CellContent> content) : Pos(pos), Content(std::move(content)) {}

  bool IsWalkable() const { return Content && Content->IsWalkable(); }
};
VELMORA_FIELDS(CellData, Pos, Content)

using CellList = std::vector<std::shared_ptr<CellData>>;
using LockedAreaList = std::vector<std::shared_ptr<LockedAreaContent>>;

class LevelData : public ICloneable<LevelData> {
 public:
  std::optional<std::string> Name;
  int Level = 0;
  int Width = 0;
  int Height = 0;
  int Time = 0;
  LevelDifficulty Difficulty = LevelDifficulty::Normal;
  CellList Cells;
  std::optional<LockedAreaList> LockedAreas;  // absent when the level has none

  LevelData() = default;
  LevelData(std::optional<std::string> name, int level, int width, int height, int time, LevelDifficulty difficulty,
            CellList cells);

  // The same header and a new list of the same cell records; no locked areas.
  std::shared_ptr<LevelData> Clone() const override;
};
VELMORA_FIELDS(LevelData, Name, Level, Width, Height, Time, Difficulty, Cells, LockedAreas)

}  // namespace Velmora

// Reading a level also refuses a cell without content and empty entries in
// the cell and mechanic lists, which the board could not be built from.
template <>
struct engine::json::Converter<Velmora::LevelData> {
  static void Write(Json& out, const Velmora::LevelData& level, const LibraryWriter& writer);
  static void Read(const Json& in, Velmora::LevelData& level, const LibraryReader& reader);
};
