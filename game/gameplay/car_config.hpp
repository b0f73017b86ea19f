#pragma once
// The look of a car colour (also the look of a car skin) and the car config:
// the car template and one look per colour. Plain values; templates are
// factories and own nothing.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/template.hpp"
#include "game/level/level_enums.hpp"

namespace Velmora::Gameplay {

class Car;
class CarVisualEye;

struct CarConfigData {
  Velmora::ContentColor ContentColor = Velmora::ContentColor::None;
  engine::Color GlowColor;
  engine::Template<CarVisualEye> CarVisualEyeTemplate;
  std::string HorizontalSprite;  // seen from the side, facing left
  std::string Down;              // facing the exit row; the standing look
  std::string Up;
  std::string LockSprite;        // a car that cannot reach the exit row
};

struct CarConfig {
  engine::Template<Car> DefaultCarTemplate;
  std::vector<CarConfigData> Configs;

  std::optional<CarConfigData> TryGetCarConfig(Velmora::ContentColor color) const {
    for (const auto& row : Configs)
      if (row.ContentColor == color) return row;
    return std::nullopt;
  }
};

}  // namespace Velmora::Gameplay
