/*
 * Gives a key its colour and look and reports the moment its car drives off. Init prepares the
 * pooled object, and OnCarMoved passes the key to the car's trigger event, where a handler can
 * take over.
 */
#include "game/mechanics/key.hpp"

#include "engine/core/log.hpp"
#include "engine/json/enum_names.hpp"
#include "game/gameplay/car.hpp"

namespace Velmora::Gameplay {

void Key::Init(const std::shared_ptr<KeyContent>& content) {
  const ContentColor color = content ? content->Color : ContentColor::None;
  UpdateVisual(color);
  // A reused key would otherwise still count as done.
  isTriggered_ = false;
  keyColor_ = color;
}

void Key::UpdateVisual(ContentColor color) {
  const std::optional<KeyConfigData> row = keyConfig != nullptr ? keyConfig->TryGetKeyConfig(color) : std::nullopt;
  if (!row) {
    // Without a row the sprites stay as they are, but Init still stores the colour.
    engine::Log::Error("Can not find key config data of color " + engine::json::EnumText(color));
    return;
  }
  if (blurBackground != nullptr) blurBackground->color = row->BlurColor;
  if (keyIcon != nullptr) keyIcon->sprite = row->KeySprite;
}

void Key::OnCarMoved() {
  // Set before the event, so listeners already see IsDone() as true.
  isTriggered_ = true;
  if (Car() != nullptr) Car()->OnTriggerMechanicCallback.Invoke(this);
}

void Key::SetSpriteLayer(const std::string& layer) {
  if (blurBackground != nullptr) {
    blurBackground->SetSortingLayerName(layer);
    blurBackground->sortingOrder = 0;
  }
  if (keyIcon != nullptr) {
    keyIcon->SetSortingLayerName(layer);
    keyIcon->sortingOrder = 1;
  }
}

void Key::SetActive(bool active) {
  if (blurBackground != nullptr) blurBackground->gameObject().SetActive(active);
  if (keyIcon != nullptr) keyIcon->gameObject().SetActive(active);
}

}  // namespace Velmora::Gameplay
