#pragma once
// The editor's mechanic configs: per mechanic type the icon of its option
// button and the template of its grid widget, gathered in LE_MechanicLibrary.
// LE_KeyConfig also lists the key colours the editor offers, each with its
// tint and sprite; LE_MysteriousBoxConfig the highest break count offered.
// Rocket, Bomb, Magnet and MysteriousSkin have no config and so no widget.
// The values are authored in "Config/LE_MechanicLibrary" (LE_MechanicLibraryData,
// one entry per mechanic, each kind reading its own fields); the widget
// templates are the editor's code, joined to the entries by type.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/template.hpp"
#include "engine/json/color_fields.hpp"
#include "engine/json/fields.hpp"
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
VELMORA_FIELDS(LE_KeyConfigData, ContentColor, Color, KeySprite)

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

// One authored entry: its type, its icon, and the fields of the kinds that
// have more (the box's MaxBreakCount, the key's DefaultColor and KeyConfigs;
// the other kinds leave them out). Defaults: a new asset's values.
struct LE_MechanicConfigData {
  Velmora::MechanicType MechanicType = Velmora::MechanicType::None;
  std::string DefaultIcon;
  int MaxBreakCount = 4;
  ContentColor DefaultColor = ContentColor::Red;
  std::vector<LE_KeyConfigData> KeyConfigs;
};
VELMORA_FIELDS(LE_MechanicConfigData, MechanicType, DefaultIcon, MaxBreakCount, DefaultColor, KeyConfigs)

struct LE_MechanicLibraryData {
  static constexpr std::string_view kResourcePath = "Config/LE_MechanicLibrary";
  std::vector<LE_MechanicConfigData> Mechanics;
};
VELMORA_FIELDS(LE_MechanicLibraryData, Mechanics)

struct LE_MechanicLibrary {
  std::vector<std::shared_ptr<const LE_BaseMechanicConfig>> Mechanics;

  // Each authored entry as its kind with its widget template, in list order;
  // an entry of a mechanic the editor cannot draw is logged and left out.
  static LE_MechanicLibrary Build(const LE_MechanicLibraryData& data);

  // The first entry of `type`.
  bool TryGetMechanicConfig(MechanicType type, std::shared_ptr<const LE_BaseMechanicConfig>& config) const;
  // The first entry of `type` as its own kind, or none.
  template <class Config>
  std::shared_ptr<const Config> Get(MechanicType type) const {
    std::shared_ptr<const LE_BaseMechanicConfig> config;
    return TryGetMechanicConfig(type, config) ? std::dynamic_pointer_cast<const Config>(config) : nullptr;
  }
  // The entry of the kind's mechanic, or a new asset's config of that kind
  // (no icon, no key colour) for an option button the library leaves out.
  template <class Config>
  std::shared_ptr<const Config> GetOrNew() const {
    std::shared_ptr<const Config> config = Get<Config>(Config().MechanicType());
    return config ? config : std::make_shared<const Config>();
  }
};

}  // namespace Velmora::LevelEditor
