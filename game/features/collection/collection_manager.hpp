#pragma once
// CollectionManager: the player's car-skin collection. It owns the catalogue
// (CollectionConfig), the skins' looks (CarInfoConfig), both shipped
// configurations, and the saved record CollectionData, and keeps four
// lookups built when it initialises: skin id to look, skin id to catalogue
// item, colour to the skin in use, skin in use to its look. Skin ids compare
// exactly everywhere. It answers the level run's car-skin query while the
// registered manager lives (the next cars of a colour wear its skin in use)
// and the menu bar's unlock level. Unlocking spends stars once per skin,
// from the skin's level on; every change saves the record and raises
// OnResetScroller.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/features/collection/car_info_config.hpp"
#include "game/features/collection/collection_config.hpp"
#include "game/features/collection/collection_data.hpp"
#include "game/gameplay/level_events.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/data/const.hpp"
#include "kit/data/shipped_config.hpp"

namespace Velmora::Features::Collection {

class CollectionManager : public SingletonComponent<CollectionManager> {
 public:
  std::shared_ptr<CollectionConfig> config =
      ShippedConfigByKey<CollectionConfig>(ZIDeroRor::Data::CONST::COLLECTION_CONFIG_PATH);
  std::shared_ptr<CarInfoConfig> carRemoteConfig = ShippedConfigByKey<CarInfoConfig>("CarInfoConfig");
  std::shared_ptr<CollectionData> data =
      std::make_shared<CollectionData>(ZIDeroRor::Data::CONST::COLLECTION_DATA_PATH);
  MulticastEvent<> OnResetScroller;

  // The look of the skin in use for the colour; none when no skin is in use
  // for it or that skin has no look.
  std::optional<Gameplay::CarConfigData> GetCarIfExist(ContentColor color) const;
  int GetLevelUnlock() const { return config ? config->levelUnlock : 0; }
  // What the menu bar's collection tab asks of the collection.
  static void ConnectMenuBar();

  void UnlockCollectionCar(const std::string& id);
  void UseCarCollection(ContentColor color, const std::string& id);

  std::optional<Gameplay::CarConfigData> GetCarConfigDataById(const std::string& id) const;
  const CarInfo* GetCarInfoById(const std::string& id) const;
  const CollectionItem* FindCarInConfigById(const std::string& id) const;
  bool CheckCarIsCollected(const std::string& id) const;
  bool CheckCarIsInUse(const std::string& id) const;
  void AddCollectedCar(const std::string& id);
  void SaveData();

  const CollectionConfig& Config() const { return *config; }
  const CollectionData& Data() const { return *data; }

 protected:
  void Awake() override;
  engine::Task<void> OnInited() override;

 private:
  void BuildLookups();

  std::map<std::string, CarInfo> carConfigInfos;
  std::map<std::string, CollectionItem> carCollectionItemInfos;
  std::map<ContentColor, std::string> carInUse;
  std::map<std::string, Gameplay::CarConfigData> carUsedInfo;
  bool loaded_ = false;
};

}  // namespace Velmora::Features::Collection
