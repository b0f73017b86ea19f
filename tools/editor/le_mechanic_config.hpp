#pragma once
// The editor's mechanic configs: per mechanic type the icon of its option
// button and the template of its grid widget, gathered in LE_MechanicLibrary.
// LE_KeyConfig also lists the key colours the editor offers, each with its
// tint and sprite; LE_MysteriousBoxConfig the highest break count offered.
// Rocket, Bomb, Magnet and MysteriousSkin have no config and so no widget.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/template.hpp"
#include "game/level/level_enums.hpp"
#include "tools/editor/le_mechanic.hpp"

namespace Velmora::LevelEditor {

class LE_BaseMechanicConfig {
 public:
  virtual ~LE_BaseMechanicConfig() = default;
  virtual Velmora::MechanicType MechanicType() const = 0;
  std::string DefaultIcon;
  engine::Template<LE_Mechanic> WidgetTemplate;
};

template <MechanicType Type>
class LE_MechanicConfigOf : public LE_BaseMechanicConfig {
 public:
  Velmora::MechanicType MechanicType() const override { return Type; }
};

class LE_MysteriousBoxConfig : public LE_MechanicConfigOf<MechanicType::MysteriousBox> {
 public:
  int MaxBreakCount = 4;
};

struct LE_KeyConfigData {
  Velmora::ContentColor ContentColor = Velmora::ContentColor::None;
  engine::Color Color;
  std::string KeySprite;
};

class LE_KeyConfig : public LE_MechanicConfigOf<MechanicType::Key> {
 public:
  ContentColor DefaultColor = ContentColor::Red;
  std::vector<LE_KeyConfigData> KeyConfigs;

  // The first row of `color`.
  bool TryGetKeyConfig(ContentColor color, LE_KeyConfigData& data) const;
  bool ContainColor(ContentColor color) const;
};

using LE_PropellerConfig = LE_MechanicConfigOf<MechanicType::Propeller>;
using LE_ChainConfig = LE_MechanicConfigOf<MechanicType::Chain>;
using LE_LaneBlockerBasicConfig = LE_MechanicConfigOf<MechanicType::LaneBlockerBasic>;
using LE_LaneBlockerBreakConfig = LE_MechanicConfigOf<MechanicType::LaneBlockerBreak>;

struct LE_MechanicLibrary {
  std::vector<std::shared_ptr<const LE_BaseMechanicConfig>> Mechanics;

  // The first entry of `type`.
  bool TryGetMechanicConfig(MechanicType type, std::shared_ptr<const LE_BaseMechanicConfig>& config) const;
  // The first entry of `type` as its own kind, or none.
  template <class Config>
  std::shared_ptr<const Config> Get(MechanicType type) const {
    std::shared_ptr<const LE_BaseMechanicConfig> config;
    return TryGetMechanicConfig(type, config) ? std::dynamic_pointer_cast<const Config>(config) : nullptr;
  }
  // The editor's six widgets, with every colour but None as a key colour.
  static const LE_MechanicLibrary& Default();
};

}  // namespace Velmora::LevelEditor
