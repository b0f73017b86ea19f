#pragma once
// The widgets of the car mechanics: a mysterious box with its break count, a
// key in its colour, a propeller (a fixed picture that never redraws) and a
// chain with its id (-1 for a new chain).

#include <memory>

#include "engine/ui/graphics.hpp"
#include "game/level/mechanic_content.hpp"
#include "tools/editor/le_mechanic.hpp"
#include "tools/editor/le_mechanic_config.hpp"

namespace Velmora::LevelEditor {

class LE_MysteriousBox : public LE_MechanicOf<MysteriousBoxContent> {
 public:
  engine::Text* breakCountText = nullptr;
  Velmora::MechanicType MechanicType() const override { return MechanicType::MysteriousBox; }
  std::string Token() const override;

 protected:
  void OnInited(MysteriousBoxContent& content) override;
  void UpdateVisual(MysteriousBoxContent& content) override;
};

class LE_Key : public LE_MechanicOf<KeyContent> {
 public:
  std::shared_ptr<const LE_KeyConfig> keyConfig;
  engine::Image* blurBackground = nullptr;
  engine::Image* keyIcon = nullptr;
  Velmora::MechanicType MechanicType() const override { return MechanicType::Key; }
  std::string Token() const override;

 protected:
  void OnInited(KeyContent& content) override;
  // A colour without a row logs its error and keeps the picture.
  void UpdateVisual(KeyContent& content) override;
};

class LE_Propeller : public LE_MechanicOf<PropellerContent> {
 public:
  Velmora::MechanicType MechanicType() const override { return MechanicType::Propeller; }
  std::string Token() const override { return "@"; }

 protected:
  void UpdateVisual(PropellerContent&) override {}
};

class LE_Chain : public LE_MechanicOf<ChainContent> {
 public:
  engine::Text* chainIdText = nullptr;
  Velmora::MechanicType MechanicType() const override { return MechanicType::Chain; }
  std::string Token() const override;

 protected:
  void OnInited(ChainContent& content) override;
  void UpdateVisual(ChainContent& content) override;
};

}  // namespace Velmora::LevelEditor
