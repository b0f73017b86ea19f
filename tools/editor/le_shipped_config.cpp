/*
 * Gathers the editor's shipped configs, and the two libraries built from shipped data, into one
 * value.
 */
#include "tools/editor/le_shipped_config.hpp"

#include "kit/data/shipped_config.hpp"

namespace Velmora::LevelEditor {

LE_ShippedConfig LE_ShippedConfig::Load() {
  LE_ShippedConfig shipped;
  shipped.mechanicLibrary = std::make_shared<const LE_MechanicLibrary>(
      LE_MechanicLibrary::Build(*ShippedConfig<LE_MechanicLibraryData>()));
  shipped.carConfig = ShippedConfig<LE_CarConfig>();
  shipped.curtainCellConfig = ShippedConfig<LE_CurtainCellConfig>();
  shipped.lockedAreaSettingConfig = ShippedConfig<LE_LockedAreaSettingConfig>();
  // Built last, since it is given three of the members filled in above, which would still be empty
  // before that.
  shipped.cellLibrary = LE_CellLibrary::Build(*ShippedConfig<LE_CellLibraryData>(),
                                              {shipped.carConfig, shipped.curtainCellConfig, shipped.mechanicLibrary});
  return shipped;
}

}  // namespace Velmora::LevelEditor
