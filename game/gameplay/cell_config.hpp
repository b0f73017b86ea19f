#pragma once
// Which cell template serves which CellType, and the border padding the grid
// adds around the field. Plain values; templates are factories.

#include <optional>
#include <vector>

#include "engine/core/template.hpp"
#include "game/level/level_enums.hpp"

namespace Velmora::Gameplay {

class Cell;

struct CellConfigData {
  Velmora::CellType CellType = Velmora::CellType::Parking;
  engine::Template<Cell> Template;
};

struct CellConfig {
  std::vector<CellConfigData> Configs;

  std::optional<CellConfigData> TryGetCellConfig(Velmora::CellType type) const {
    for (const auto& row : Configs)
      if (row.CellType == type) return row;
    return std::nullopt;
  }
};

struct GridConfig {
  int ExtraSidePadding = 2;  // wall columns left of column 0 and right of the last
  int ExtraTopPadding = 1;   // wall rows above the last row
  float ThemePaddingFromTop = 1;
};

}  // namespace Velmora::Gameplay
