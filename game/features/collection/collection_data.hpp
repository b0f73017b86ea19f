#pragma once
// CollectionData: the saved collection (a `.dat` record, asset key
// "CollectionData"): the skins owned, in the order they were gained, and the
// skin in use per colour (one entry per colour).

#include <string>
#include <vector>

#include "engine/json/fields.hpp"
#include "engine/json/ranges.hpp"
#include "game/features/collection/collection_config.hpp"
#include "game/level/level_enums.hpp"
#include "kit/data/qd_data_asset.hpp"

namespace Velmora::Features::Collection {

struct CollectionInfo {
  std::string carId;
  ContentColor carColor = ContentColor::None;
  bool operator==(const CollectionInfo&) const = default;
};
VELMORA_FIELDS(CollectionInfo, carId, carColor)
VELMORA_RANGES(CollectionInfo, (carId, 0, 64))

class CollectionData : public ZIDeroRor::Data::QDDataAsset<CollectionData> {
 public:
  std::vector<std::string> idCollected;
  std::vector<CollectionInfo> usingItemsCollected;

  explicit CollectionData(std::string assetName = "CollectionData") : QDDataAsset(std::move(assetName)) {}

  // A new player's collection: the skins "0" to "5" of the catalogue, owned
  // and in use for Red to Pink. Not saved.
  void Reset() override { Reset(nullptr); }
  void Reset(const CollectionConfig* catalogue);
};
VELMORA_FIELDS_WITH_BASE(CollectionData, ZIDeroRor::Data::QDDataAsset<CollectionData>, idCollected,
                         usingItemsCollected)
// The skins of a catalogue of a dozen, a skin per colour.
VELMORA_RANGES(CollectionData, (idCollected, 0, 100), (usingItemsCollected, 0, 100))
// An owned skin's id is capped as the id of a skin in use is.
inline std::string CollectedIdsFailure(const CollectionData& record) {
  for (const std::string& id : record.idCollected)
    if (id.size() > 64) return "a skin id over 64 characters";
  return "";
}
VELMORA_RULE(CollectionData, CollectedIdsFailure)

}  // namespace Velmora::Features::Collection
