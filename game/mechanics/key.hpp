#pragma once
// Key: rides on a car; when its car drives away it fires, and its handler
// flies it to the front curtain of its colour and opens the curtain group.
// KeyConfig gives each key colour its look. The sprites are children of the
// key's object, built by its template.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/sprite_renderer.hpp"
#include "game/mechanics/mechanic.hpp"

namespace Velmora::Gameplay {

struct KeyConfigData {
  ContentColor KeyColor = ContentColor::None;
  engine::Color BlurColor = engine::Color::white();
  std::string KeySprite;
};

struct KeyConfig {
  std::vector<KeyConfigData> Configs;

  std::optional<KeyConfigData> TryGetKeyConfig(ContentColor color) const {
    for (const auto& row : Configs)
      if (row.KeyColor == color) return row;
    return std::nullopt;
  }
};

class Key : public MechanicOf<KeyContent> {
 public:
  const Velmora::Gameplay::KeyConfig* keyConfig = nullptr;  // process-wide, set by the template
  engine::SpriteRenderer* blurBackground = nullptr;
  engine::SpriteRenderer* keyIcon = nullptr;

  ContentColor KeyColor() const { return keyColor_; }
  bool IsTriggered() const { return isTriggered_; }

  // Fires its car's trigger event with itself.
  void OnCarMoved() override;
  void OnNeighborMoved() override {}
  bool IsDone() const override { return isTriggered_; }
  void SetSpriteLayer(const std::string& layer);
  void SetActive(bool active);

 protected:
  void Init(const std::shared_ptr<KeyContent>& content) override;

 private:
  void UpdateVisual(ContentColor color);

  ContentColor keyColor_ = ContentColor::None;
  bool isTriggered_ = false;
};

}  // namespace Velmora::Gameplay
