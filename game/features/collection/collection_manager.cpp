#include "game/features/collection/collection_manager.hpp"

#include "engine/io/config_resource.hpp"
#include "engine/tasks/awaitables.hpp"
#include "kit/ui/menu_bar.hpp"

namespace Velmora::Features::Collection {

// The answer reads whichever manager is registered at the time, none once
// it has gone.
void CollectionManager::Awake() {
  SingletonComponent::Awake();
  Gameplay::LevelQueries::CarSkinInUse = [](ContentColor color) -> std::optional<Gameplay::CarConfigData> {
    return HasInstance() ? Instance()->GetCarIfExist(color) : std::nullopt;
  };
}

engine::Task<void> CollectionManager::OnInited() {
  if (std::optional<CollectionConfig> shipped =
          engine::LoadConfigResource<CollectionConfig>("Config/CollectionConfig", "CollectionConfig"))
    config = *shipped;
  co_await engine::Yield();
}

void CollectionManager::ConnectMenuBar() {
  ZIDeroRor::UI::MenuBar::features.collectionUnlockLevel = [] { return HasInstance() ? Instance()->GetLevelUnlock() : 0; };
}

std::optional<Gameplay::CarConfigData> CollectionManager::GetCarIfExist(ContentColor color) const {
  const auto skin = skinInUse_.find(color);
  if (skin == skinInUse_.end()) return std::nullopt;
  const auto look = looks_.find(skin->second);
  if (look == looks_.end()) return std::nullopt;
  return look->second;
}

}  // namespace Velmora::Features::Collection
