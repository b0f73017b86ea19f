#include <algorithm>
#include <cctype>

#include "engine/json/enum_names.hpp"
#include "tools/editor/le_lane_blocker_widgets.hpp"
#include "tools/editor/le_mechanic_config.hpp"
#include "tools/editor/le_mechanic_widgets.hpp"
#include "tools/editor/le_ui_parts.hpp"

namespace Velmora::LevelEditor {

namespace {

using engine::GameObject;
using namespace UIParts;

template <class Widget>
Widget* MakeWidget(GameObject* parent, const std::string& name, const std::string& sprite) {
  GameObject* object = GameObject::CreateUI(name, parent);
  if (!sprite.empty()) {
    auto* image = object->AddComponent<engine::Image>();
    image->sprite = sprite;
    image->raycastTarget = false;
  }
  return object->AddComponent<Widget>();
}

template <class Config>
std::shared_ptr<Config> MakeConfig(const std::string& icon, std::string name,
                                   std::function<LE_Mechanic*(GameObject*)> build) {
  auto config = std::make_shared<Config>();
  config->DefaultIcon = icon;
  config->WidgetTemplate = {std::move(name), std::move(build)};
  return config;
}

std::string Lower(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// One row per colour but None, tinted by its place among the colours.
std::vector<LE_KeyConfigData> KeyColors() {
  std::vector<LE_KeyConfigData> rows;
  for (int value = static_cast<int>(ContentColor::Red); value <= static_cast<int>(ContentColor::Cyan); ++value) {
    const auto color = static_cast<ContentColor>(value);
    const float shade = static_cast<float>(value) / 10.0f;
    rows.push_back({color, engine::Color(shade, 1 - shade, 0.5f), "le_key_" + Lower(engine::json::EnumName(color))});
  }
  return rows;
}

// The length and direction buttons both lane blockers carry.
template <class Widget>
GameObject* AddBarButtons(Widget* widget, const std::string& prefix) {
  GameObject* buttons = GameObject::CreateUI("Buttons", &widget->gameObject());
  AddButton(prefix + "Longer", buttons, "+", Call(widget, &Widget::OnClickIncreaseLength));
  AddButton(prefix + "Shorter", buttons, "-", Call(widget, &Widget::OnClickDecreaseLength));
  AddButton(prefix + "Previous", buttons, "<", Call(widget, &Widget::OnClickPreviousDirection));
  AddButton(prefix + "Next", buttons, ">", Call(widget, &Widget::OnClickNextDirection));
  buttons->SetActive(false);
  widget->buttons = buttons;
  return buttons;
}

LE_MechanicLibrary Build() {
  LE_MechanicLibrary library;
  auto box = MakeConfig<LE_MysteriousBoxConfig>("le_icon_box", "LE_MysteriousBox", [](GameObject* parent) {
    auto* widget = MakeWidget<LE_MysteriousBox>(parent, "LE_MysteriousBox", "le_mysterious_box");
    widget->breakCountText = AddText("BreakCount", &widget->gameObject());
    return widget;
  });
  auto key = std::make_shared<LE_KeyConfig>();
  key->DefaultIcon = "le_icon_key";
  key->KeyConfigs = KeyColors();
  key->WidgetTemplate = {"LE_Key", [key = std::weak_ptr<const LE_KeyConfig>(key)](GameObject* parent) {
                           auto* widget = MakeWidget<LE_Key>(parent, "LE_Key", "");
                           widget->keyConfig = key.lock();
                           widget->blurBackground = AddImage("Blur", &widget->gameObject(), "le_key_blur");
                           widget->keyIcon = AddImage("KeyIcon", &widget->gameObject(), "");
                           return widget;
                         }};
  auto propeller = MakeConfig<LE_PropellerConfig>("le_icon_propeller", "LE_Propeller", [](GameObject* parent) {
    return MakeWidget<LE_Propeller>(parent, "LE_Propeller", "le_propeller");
  });
  auto chain = MakeConfig<LE_ChainConfig>("le_icon_chain", "LE_Chain", [](GameObject* parent) {
    auto* widget = MakeWidget<LE_Chain>(parent, "LE_Chain", "le_chain");
    widget->chainIdText = AddText("ChainId", &widget->gameObject());
    return widget;
  });
  auto basic = MakeConfig<LE_LaneBlockerBasicConfig>("le_icon_blocker", "LE_LaneBlockerBasic", [](GameObject* parent) {
    auto* widget = MakeWidget<LE_LaneBlockerBasic>(parent, "LE_LaneBlockerBasic", "");
    GameObject* pivot = GameObject::CreateUI("BarPivot", &widget->gameObject());
    widget->barPivot = pivot->rectTransform();
    widget->barImage = AddImage("Bar", pivot, "le_blocker_bar");
    GameObject* buttons = AddBarButtons(widget, "Basic");
    AddButton("BasicState", buttons, "Open/Close", Call(widget, &LE_LaneBlockerBasic::OnClickChangeBlockerState));
    return widget;
  });
  auto breakable = MakeConfig<LE_LaneBlockerBreakConfig>("le_icon_blocker_break", "LE_LaneBlockerBreak", [](GameObject* parent) {
    auto* widget = MakeWidget<LE_LaneBlockerBreak>(parent, "LE_LaneBlockerBreak", "");
    widget->barImage = AddImage("Bar", &widget->gameObject(), "le_blocker_bar_break");
    widget->unlockCountText = AddText("UnlockCount", &widget->gameObject());
    GameObject* buttons = AddBarButtons(widget, "Break");
    AddButton("BreakMore", buttons, "+1", Call(widget, &LE_LaneBlockerBreak::OnClickIncreaseBreakCount));
    AddButton("BreakLess", buttons, "-1", Call(widget, &LE_LaneBlockerBreak::OnClickDecreaseBreakCount));
    return widget;
  });
  library.Mechanics = {box, key, propeller, chain, basic, breakable};
  return library;
}

}  // namespace

bool LE_KeyConfig::TryGetKeyConfig(ContentColor color, LE_KeyConfigData& data) const {
  const auto found = std::find_if(KeyConfigs.begin(), KeyConfigs.end(),
                                  [color](const LE_KeyConfigData& row) { return row.ContentColor == color; });
  if (found == KeyConfigs.end()) return false;
  data = *found;
  return true;
}

bool LE_KeyConfig::ContainColor(ContentColor color) const {
  LE_KeyConfigData row;
  return TryGetKeyConfig(color, row);
}

bool LE_MechanicLibrary::TryGetMechanicConfig(MechanicType type,
                                              std::shared_ptr<const LE_BaseMechanicConfig>& config) const {
  config = nullptr;
  for (const auto& entry : Mechanics)
    if (entry && entry->MechanicType() == type) {
      config = entry;
      return true;
    }
  return false;
}

const LE_MechanicLibrary& LE_MechanicLibrary::Default() {
  static const LE_MechanicLibrary library = Build();
  return library;
}

}  // namespace Velmora::LevelEditor
