/*
 * Owns the rules for buying and choosing car skins and answers which look each colour wears. The
 * saved record is the source of truth; the lookup maps are built from it and the two configs once
 * loading ends. Unlocking changes only the record, while choosing a skin updates the record and
 * the in-use maps together, so that gameplay queries match what is saved. Both then invoke
 * OnResetScroller to have the list redrawn.
 */
#include "game/features/collection/collection_manager.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/menu_bar.hpp"
#include "kit/ui/notify_message.hpp"
#include "kit/data/qd_data_asset.hpp"

namespace Velmora::Features::Collection {

namespace {

using ZIDeroRor::Data::ItemType;
using ZIDeroRor::Data::UserDataManager;

UserDataManager* Users() { return UserDataManager::HasInstance() ? UserDataManager::Instance() : nullptr; }

}  // namespace

// The answer reads whichever manager is registered at the time, none once
// it has gone.
void CollectionManager::Awake() {
  SingletonComponent::Awake();
  Gameplay::LevelQueries::CarSkinInUse = [](ContentColor color) -> std::optional<Gameplay::CarConfigData> {
    return HasInstance() ? Instance()->GetCarIfExist(color) : std::nullopt;
  };
}

engine::Task<void> CollectionManager::OnInited() {
  // The starter collection goes in before the load. loaded_ is set only after the load has been
  // awaited, because SaveData refuses until then and so cannot write the starter set over a
  // player's record.
  data->Reset(config.get());
  co_await ZIDeroRor::Data::InitAndLoad(data);
  loaded_ = true;
  BuildLookups();
}

// Until this has run the maps are empty, so unlocking or choosing a skin ends at the unknown-id
// check. If an id appears twice in a config, the later entry wins.
void CollectionManager::BuildLookups() {
  carConfigInfos.clear();
  carCollectionItemInfos.clear();
  carInUse.clear();
  carUsedInfo.clear();
  if (carRemoteConfig)
    for (const CarInfo& info : carRemoteConfig->CarInfos) carConfigInfos[info.itemId] = info;
  for (const CollectionInfo& used : data->usingItemsCollected) {
    carInUse[used.carColor] = used.carId;
    // A skin in use without a configured look gets no entry here, and GetCarIfExist then answers
    // with nothing for its colour.
    if (const auto look = carConfigInfos.find(used.carId); look != carConfigInfos.end())
      carUsedInfo[used.carId] = look->second.carInfo.ToCarConfigData();
  }
  if (config)
    for (const CollectionItem& item : config->collectionItems) carCollectionItemInfos[item.itemId] = item;
}

void CollectionManager::ConnectMenuBar() {
  // Asks for the manager at each call, so it can be connected before one exists; the level is 0
  // until then.
  ZIDeroRor::UI::MenuBar::features.collectionUnlockLevel = [] { return HasInstance() ? Instance()->GetLevelUnlock() : 0; };
}

// Goes from colour to skin id to look; a gap at either step gives nullopt.
std::optional<Gameplay::CarConfigData> CollectionManager::GetCarIfExist(ContentColor color) const {
  const auto skin = carInUse.find(color);
  if (skin == carInUse.end()) return std::nullopt;
  const auto look = carUsedInfo.find(skin->second);
  if (look == carUsedInfo.end()) return std::nullopt;
  return look->second;
}

void CollectionManager::UnlockCollectionCar(const std::string& id) {
  // Held until the method returns, so its scope spans both the spending of stars and the save of
  // the new skin.
  auto commit = ZIDeroRor::Data::data_store::Together();
  const CollectionItem* item = FindCarInConfigById(id);
  if (item == nullptr) {
    engine::Log::Error("Car id does not exist");
    return;
  }
  // Owned already: nothing is spent twice.
  if (CheckCarIsCollected(id)) {
    engine::Log::Warning("Car " + id + " is already collected");
    return;
  }
  UserDataManager* users = Users();
  if (users == nullptr) return;
  // All checks come before the spending, so a refused unlock leaves stars and collection as they
  // were. Exactly enough is accepted: 50 stars buy a skin that costs 50.
  if (users->CurrentLevel() < item->levelRequirement) {
    engine::Log::Warning("Car " + id + " unlocks at level " + std::to_string(item->levelRequirement));
    return;
  }
  if (users->GetAmountItem(ItemType::Star) < item->unlockCost) {
    if (ZIDeroRor::UI::BaseUIManager* ui = ZIDeroRor::UI::BaseUIManager::Existing())
      ui->ShowNotify<ZIDeroRor::UI::NotifyMessage>(std::string("Not enough stars")).Forget();
    return;
  }
  users->SpendItem(ItemType::Star, item->unlockCost);
  AddCollectedCar(id);
  OnResetScroller.Invoke();
}

void CollectionManager::UseCarCollection(ContentColor color, const std::string& id) {
  if (FindCarInConfigById(id) == nullptr) {
    engine::Log::Error("Car id does not exist");
    return;
  }
  if (data->idCollected.empty()) return;
  if (!CheckCarIsCollected(id)) {
    engine::Log::Error("Car id does not exist in data");
    return;
  }
  // The colour's entry is overwritten if there is one and added otherwise, which keeps one skin
  // per colour.
  auto& used = data->usingItemsCollected;
  const auto entry = std::find_if(used.begin(), used.end(), [&](const CollectionInfo& info) { return info.carColor == color; });
  if (entry != used.end())
    *entry = {id, color};
  else
    used.push_back({id, color});
  SaveData();
  // The old look is erased before the new one is stored. In the reverse order, choosing the skin
  // already in use would erase the look just written.
  if (const auto previous = carInUse.find(color); previous != carInUse.end()) carUsedInfo.erase(previous->second);
  carInUse[color] = id;
  if (std::optional<Gameplay::CarConfigData> look = GetCarConfigDataById(id)) carUsedInfo[id] = *look;
  OnResetScroller.Invoke();
}

std::optional<Gameplay::CarConfigData> CollectionManager::GetCarConfigDataById(const std::string& id) const {
  const CarInfo* info = GetCarInfoById(id);
  if (info == nullptr) return std::nullopt;
  return info->carInfo.ToCarConfigData();
}

// The pointer leads into the map, so it must not be kept across BuildLookups, which clears it.
const CarInfo* CollectionManager::GetCarInfoById(const std::string& id) const {
  const auto info = carConfigInfos.find(id);
  return info != carConfigInfos.end() ? &info->second : nullptr;
}

const CollectionItem* CollectionManager::FindCarInConfigById(const std::string& id) const {
  const auto item = carCollectionItemInfos.find(id);
  return item != carCollectionItemInfos.end() ? &item->second : nullptr;
}

bool CollectionManager::CheckCarIsCollected(const std::string& id) const {
  return std::find(data->idCollected.begin(), data->idCollected.end(), id) != data->idCollected.end();
}

bool CollectionManager::CheckCarIsInUse(const std::string& id) const {
  const auto& used = data->usingItemsCollected;
  return std::any_of(used.begin(), used.end(), [&](const CollectionInfo& info) { return info.carId == id; });
}

// Does not look for duplicates; UnlockCollectionCar has already turned away an owned id.
void CollectionManager::AddCollectedCar(const std::string& id) {
  data->idCollected.push_back(id);
  SaveData();
}

void CollectionManager::SaveData() {
  if (!loaded_) {
    engine::Log::Warning("[CollectionManager] The collection is not loaded yet; it is not saved.");
    return;
  }
  data->Save();
}

}  // namespace Velmora::Features::Collection
