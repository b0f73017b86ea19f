#pragma once
// CollectionConfig: the car-skin collection's configuration, loaded by the
// asset key "CollectionConfig": the level from which the collection's tab
// opens and the catalogue of skins in display order.

#include <string>
#include <vector>

#include "engine/json/fields.hpp"
#include "kit/data/qd_config_asset.hpp"

namespace Velmora::Features::Collection {

struct CollectionItem {
  std::string itemId;
  std::string itemName;
  int unlockCost = 0;        // stars
  int levelRequirement = 0;  // the player level from which it can be unlocked
};
VELMORA_FIELDS(CollectionItem, itemId, itemName, unlockCost, levelRequirement)

class CollectionConfig : public ZIDeroRor::QDUtilities::QDConfigAssetOf<CollectionConfig> {
 public:
  int levelUnlock = 10;
  std::vector<CollectionItem> collectionItems;
};
VELMORA_FIELDS(CollectionConfig, levelUnlock, collectionItems)

}  // namespace Velmora::Features::Collection
