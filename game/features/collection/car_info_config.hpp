#pragma once
// CarInfoConfig: the look of each skin of the catalogue (asset key
// "CarInfoConfig"): its colour and sprites. A look without eyes of its own
// wears its colour's (the car factory fills them in).

#include <string>
#include <vector>

#include "engine/json/fields.hpp"
#include "game/gameplay/level_events.hpp"
#include "game/level/level_enums.hpp"
#include "kit/data/qd_config_asset.hpp"

namespace Velmora::Features::Collection {

struct CarLook {
  ContentColor color = ContentColor::None;
  std::string horizontal;
  std::string down;
  std::string up;
  std::string lock;

  Gameplay::CarConfigData ToCarConfigData() const {
    Gameplay::CarConfigData look;
    look.ContentColor = color;
    look.GlowColor = engine::Color::white();
    look.HorizontalSprite = horizontal;
    look.Down = down;
    look.Up = up;
    look.LockSprite = lock;
    return look;
  }
};
VELMORA_FIELDS(CarLook, color, horizontal, down, up, lock)

struct CarInfo {
  std::string itemId;
  CarLook carInfo;
};
VELMORA_FIELDS(CarInfo, itemId, carInfo)

class CarInfoConfig : public ZIDeroRor::QDUtilities::QDConfigAssetOf<CarInfoConfig> {
 public:
  std::vector<CarInfo> CarInfos;
};
VELMORA_FIELDS(CarInfoConfig, CarInfos)

}  // namespace Velmora::Features::Collection
