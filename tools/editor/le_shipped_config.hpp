#pragma once
// What the editor offers, as shipped: the authored configs under
// "assets/resources/Config/", each read once through the one config loader
// when the editor's scene is built: LE_MechanicLibrary.json, LE_CarConfig.json,
// LE_CurtainCellConfig.json, LE_CellLibrary.json and
// LE_LockedAreaSettingConfig.json. A file that is missing or does not read
// is logged and gives a new asset's values.

#include <memory>

#include "tools/editor/le_car.hpp"
#include "tools/editor/le_cell_library.hpp"
#include "tools/editor/le_curtain_cell.hpp"
#include "tools/editor/le_locked_area_setting_view.hpp"
#include "tools/editor/le_mechanic_config.hpp"

namespace Velmora::LevelEditor {

struct LE_ShippedConfig {
  std::shared_ptr<const LE_MechanicLibrary> mechanicLibrary;
  std::shared_ptr<const LE_CarConfig> carConfig;
  std::shared_ptr<const LE_CurtainCellConfig> curtainCellConfig;
  std::shared_ptr<const LE_LockedAreaSettingConfig> lockedAreaSettingConfig;
  LE_CellLibrary cellLibrary;  // its cells drawn with the configs above

  static LE_ShippedConfig Load();
};

}  // namespace Velmora::LevelEditor
