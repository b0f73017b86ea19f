#pragma once
// LE_CellLibrary: the cell templates by CellType, in the order the designer
// steps through them. The order is authored in "Config/LE_CellLibrary"
// (LE_CellLibraryData, one entry per type); the templates are the editor's
// code, joined to the entries by type. A new asset lists no type.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/template.hpp"
#include "engine/json/fields.hpp"
#include "game/level/level_enums.hpp"
#include "tools/editor/le_car.hpp"
#include "tools/editor/le_cell.hpp"
#include "tools/editor/le_curtain_cell.hpp"

namespace Velmora::LevelEditor {

struct LE_CellConfigData {
  CellType Type = CellType::Wall;
};
VELMORA_FIELDS(LE_CellConfigData, Type)

struct LE_CellLibraryData {
  static constexpr std::string_view kResourcePath = "Config/LE_CellLibrary";
  std::vector<LE_CellConfigData> Cells;
};
VELMORA_FIELDS(LE_CellLibraryData, Cells)

// Each config pairs a type with the template of that type's cell class.
struct LE_BaseCellConfig {
  CellType Type = CellType::Wall;
  engine::Template<LE_Cell> cellTemplate;
};

// What the cells draw with: the car and curtain sprites, the mechanic widgets.
struct LE_CellLooks {
  std::shared_ptr<const LE_CarConfig> carConfig;
  std::shared_ptr<const LE_CurtainCellConfig> curtainCellConfig;
  std::shared_ptr<const LE_MechanicLibrary> mechanicLibrary;
};

struct LE_CellLibrary {
  std::vector<LE_BaseCellConfig> Cells;

  // The first config of `type`.
  bool TryGetCellConfig(CellType type, LE_BaseCellConfig& config) const;
  // A config per authored entry, in list order, its cells drawn with `looks`.
  static LE_CellLibrary Build(const LE_CellLibraryData& data, const LE_CellLooks& looks);
};

}  // namespace Velmora::LevelEditor
