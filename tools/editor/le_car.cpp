#include "tools/editor/le_car.hpp"

#include <cctype>

#include "engine/core/log.hpp"
#include "engine/json/enum_names.hpp"

namespace Velmora::LevelEditor {

std::vector<LE_ContentColorInfo> ColorSprites(const std::string& prefix) {
  std::vector<LE_ContentColorInfo> sprites;
  for (int value = static_cast<int>(ContentColor::Red); value <= static_cast<int>(ContentColor::Cyan); ++value) {
    const auto color = static_cast<ContentColor>(value);
    std::string name(engine::json::EnumName(color));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    sprites.push_back({color, prefix + name});
  }
  return sprites;
}

bool TryGetColorInfo(const std::vector<LE_ContentColorInfo>& infos, ContentColor color, LE_ContentColorInfo& info) {
  for (const LE_ContentColorInfo& entry : infos)
    if (entry.Color == color) {
      info = entry;
      return true;
    }
  return false;
}

bool LE_CarConfig::TryGetCarColorConfig(ContentColor color, LE_ContentColorInfo& info) const {
  return TryGetColorInfo(ColorConfigs, color, info);
}

const LE_CarConfig& LE_CarConfig::Default() {
  static const LE_CarConfig config{ColorSprites("le_car_")};
  return config;
}

void LE_Car::Init() {
  color_ = ContentColor::None;
  mechanics_.reset();
  widgets_.Clear();
}

void LE_Car::UpdateMechanicVisual(std::shared_ptr<MechanicList> mechanics) {
  mechanics_ = std::move(mechanics);
  widgets_.Update(&gameObject(), mechanics_.get());
}

void LE_Car::UpdateColor(ContentColor color) {
  color_ = color;
  LE_ContentColorInfo info;
  if (carConfig == nullptr || !carConfig->TryGetCarColorConfig(color, info)) {
    engine::Log::Error("Car sprite not found for color: " + std::string(engine::json::EnumName(color)));
    return;
  }
  if (carImage != nullptr) carImage->sprite = info.DisplaySprite;
}

void LE_Car::UpdateCar(const CarContent& car) {
  UpdateMechanicVisual(car.Mechanics);
  UpdateColor(car.Color);
}

}  // namespace Velmora::LevelEditor
