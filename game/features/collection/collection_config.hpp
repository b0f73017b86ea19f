#pragma once
// CollectionConfig: the car-skin collection's configuration, shipped as the
// resource "Config/CollectionConfig": the level from which the collection's
// tab opens. The catalogue of skins comes with the collection feature.

#include "engine/json/fields.hpp"

namespace Velmora::Features::Collection {

struct CollectionConfig {
  int levelUnlock = 10;
};
VELMORA_FIELDS(CollectionConfig, levelUnlock)

}  // namespace Velmora::Features::Collection
