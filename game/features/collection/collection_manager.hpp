#pragma once
// CollectionManager: the player's car-skin collection, as far as the car
// factory and the menu bar ask it (the level run's car-skin query, answered
// while the registered manager lives): the look of the skin in use for a
// colour, and the level from which the collection opens (its shipped
// configuration, read when it initialises). It keeps two maps (colour to the
// skin in use, skin to its look), filled when it initialises and when the
// player changes a skin; looks are plain values.

#include <map>
#include <optional>
#include <string>

#include "game/features/collection/collection_config.hpp"
#include "game/gameplay/level_events.hpp"
#include "kit/core/singleton_component.hpp"

namespace Velmora::Features::Collection {

class CollectionManager : public SingletonComponent<CollectionManager> {
 public:
  // The look of the skin in use for the colour; none when no skin is in use
  // for it or that skin has no look. No side effects.
  std::optional<Gameplay::CarConfigData> GetCarIfExist(ContentColor color) const;

  int GetLevelUnlock() const { return config.levelUnlock; }
  // What the menu bar's collection tab asks of the collection.
  static void ConnectMenuBar();

  void SetSkinInUse(ContentColor color, std::string skinId) { skinInUse_[color] = std::move(skinId); }
  void SetSkinLook(std::string skinId, Gameplay::CarConfigData look) { looks_[std::move(skinId)] = std::move(look); }

  CollectionConfig config;

 protected:
  void Awake() override;
  engine::Task<void> OnInited() override;

 private:
  std::map<ContentColor, std::string> skinInUse_;
  std::map<std::string, Gameplay::CarConfigData> looks_;
};

}  // namespace Velmora::Features::Collection
