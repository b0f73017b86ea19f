/*
 * Draws one car by looking up its colour's sprite in the config and handing its mechanics to the
 * widget set. UpdateCar does both from a record, and either half can be called alone.
 */
#include "tools/editor/le_car.hpp"

#include "engine/core/log.hpp"
#include "engine/json/enum_names.hpp"

namespace Velmora::LevelEditor {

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

void LE_Car::Init() {
  color_ = ContentColor::None;
  mechanics_.reset();
  widgets_.Clear();
}

void LE_Car::UpdateMechanicVisual(std::shared_ptr<MechanicList> mechanics) {
  // The list is shared with the caller, not copied, so WidgetToken later reads the same list the
  // widgets were updated from.
  mechanics_ = std::move(mechanics);
  widgets_.Update(mechanicLibrary.get(), &gameObject(), mechanics_.get());
}

void LE_Car::UpdateColor(ContentColor color) {
  // Stored before the lookup, so Color() returns the new colour even when no sprite is found and
  // the image keeps its previous one.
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
