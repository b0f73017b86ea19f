/*
 * Builds the starter collection by pairing six fixed ids with six colours and keeping those the
 * catalogue has.
 */
#include "game/features/collection/collection_data.hpp"

#include <algorithm>
#include <memory>

#include "kit/data/const.hpp"
#include "kit/data/shipped_config.hpp"

namespace Velmora::Features::Collection {

void CollectionData::Reset(const CollectionConfig* catalogue) {
  idCollected.clear();
  usingItemsCollected.clear();
  // Declared outside the block so that the loaded catalogue lives as long as the raw pointer to it
  // is used.
  std::shared_ptr<CollectionConfig> shipped;
  if (catalogue == nullptr) {
    shipped = ShippedConfigByKey<CollectionConfig>(ZIDeroRor::Data::CONST::COLLECTION_CONFIG_PATH);
    catalogue = shipped.get();
  }
  if (catalogue == nullptr) return;
  const ContentColor colors[] = {ContentColor::Red, ContentColor::Green, ContentColor::Blue,
                                 ContentColor::Yellow, ContentColor::Purple, ContentColor::Pink};
  // The id is also the index into colors: "3" goes with Yellow. An id missing from the catalogue
  // is skipped, which leaves its colour without a skin.
  for (int i = 0; i < 6; ++i) {
    const std::string id = std::to_string(i);
    const auto& items = catalogue->collectionItems;
    if (std::none_of(items.begin(), items.end(), [&](const CollectionItem& item) { return item.itemId == id; })) continue;
    idCollected.push_back(id);
    usingItemsCollected.push_back({id, colors[i]});
  }
}

}  // namespace Velmora::Features::Collection
