#include "game/features/collection/collection_manager.hpp"

namespace Velmora::Features::Collection {

std::optional<Gameplay::CarConfigData> CollectionManager::GetCarIfExist(ContentColor color) const {
  const auto skin = skinInUse_.find(color);
  if (skin == skinInUse_.end()) return std::nullopt;
  const auto look = looks_.find(skin->second);
  if (look == looks_.end()) return std::nullopt;
  return look->second;
}

}  // namespace Velmora::Features::Collection
