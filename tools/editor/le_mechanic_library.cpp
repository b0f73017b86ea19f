/*
 * Turns the loaded mechanic data into the editor's library: for each entry a config that holds the
 * kind's settings and a template whose function builds the kind's widget on demand. Build passes
 * each entry through MakeKind, which picks the maker for its type, and keeps what comes back in
 * data order. The build functions run later, once per widget, so they may hold on to nothing that
 * lives only as long as the data. The lookups at the end are linear searches in which the first
 * match wins.
 */
#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/json/enum_names.hpp"
#include "tools/editor/le_lane_blocker_widgets.hpp"
#include "tools/editor/le_mechanic_config.hpp"
#include "tools/editor/le_mechanic_widgets.hpp"
#include "tools/editor/le_ui_parts.hpp"

namespace Velmora::LevelEditor {

namespace {

using engine::GameObject;
using namespace UIParts;

// Creates a UI object under parent and puts the Widget component on it. An empty sprite name means
// no Image on the root; such widgets get their pictures from child objects that the caller adds.
template <class Widget>
Widget* MakeWidget(GameObject* parent, const std::string& name, const std::string& sprite) {
  GameObject* object = GameObject::CreateUI(name, parent);
  if (!sprite.empty()) {
    auto* image = object->AddComponent<engine::Image>();
    image->sprite = sprite;
    // The root picture is decoration and stays out of hit testing, so it does not take clicks
    // meant for what lies behind it.
    image->raycastTarget = false;
  }
  return object->AddComponent<Widget>();
}

// Shared start of the kinds that need just an icon and a template. It returns the concrete Config
// type, so a maker such as MakeBox can still fill in its own fields before the config is handed
// out as const.
template <class Config>
std::shared_ptr<Config> MakeConfig(const LE_MechanicConfigData& data, std::string name,
                                   std::function<LE_Mechanic*(GameObject*)> build) {
  auto config = std::make_shared<Config>();
  config->DefaultIcon = data.DefaultIcon;
  config->WidgetTemplate = {std::move(name), std::move(build)};
  return config;
}

// The length and direction buttons both lane blockers carry.
template <class Widget>
GameObject* AddBarButtons(Widget* widget, const std::string& prefix) {
  GameObject* buttons = GameObject::CreateUI("Buttons", &widget->gameObject());
  AddButton(prefix + "Longer", buttons, "+", Call(widget, &Widget::OnClickIncreaseLength));
  AddButton(prefix + "Shorter", buttons, "-", Call(widget, &Widget::OnClickDecreaseLength));
  AddButton(prefix + "Previous", buttons, "<", Call(widget, &Widget::OnClickPreviousDirection));
  AddButton(prefix + "Next", buttons, ">", Call(widget, &Widget::OnClickNextDirection));
  // The holder starts hidden and is stored on the widget. It is returned so that callers can add
  // their own buttons to it; those then show and hide together with the four made here. With
  // prefix "Break" the names are "BreakLonger", "BreakShorter" and so on, which keeps the two
  // blockers' buttons apart when both sit on one wall.
  buttons->SetActive(false);
  widget->buttons = buttons;
  return buttons;
}

// A MaxBreakCount below 1 is logged and not taken over: the box then keeps the limit its config
// type starts with, and the entry still ends up in the library. For example 0 is refused, while 1
// is accepted and lets the arrows switch between 0 and 1.
std::shared_ptr<LE_MysteriousBoxConfig> MakeBox(const LE_MechanicConfigData& data) {
  auto box = MakeConfig<LE_MysteriousBoxConfig>(data, "LE_MysteriousBox", [](GameObject* parent) {
    auto* widget = MakeWidget<LE_MysteriousBox>(parent, "LE_MysteriousBox", "le_mysterious_box");
    widget->breakCountText = AddText("BreakCount", &widget->gameObject());
    return widget;
  });
  // Below 1 the arrows would step into negative counts.
  if (data.MaxBreakCount >= 1) box->MaxBreakCount = data.MaxBreakCount;
  else engine::Log::Error("MaxBreakCount of the mysterious box must be at least 1, not " + std::to_string(data.MaxBreakCount));
  return box;
}

// Built without MakeConfig because its build function has to refer to the config itself, which
// must exist before the template is made.
std::shared_ptr<LE_KeyConfig> MakeKey(const LE_MechanicConfigData& data) {
  auto key = std::make_shared<LE_KeyConfig>();
  key->DefaultIcon = data.DefaultIcon;
  key->DefaultColor = data.DefaultColor;
  key->KeyConfigs = data.KeyConfigs;
  // The function is stored inside the very config it refers to. A shared_ptr captured here would
  // make the config own itself and never be freed, hence the weak_ptr; lock() yields null once the
  // last owner of the config is gone.
  key->WidgetTemplate = {"LE_Key", [key = std::weak_ptr<const LE_KeyConfig>(key)](GameObject* parent) {
                           auto* widget = MakeWidget<LE_Key>(parent, "LE_Key", "");
                           widget->keyConfig = key.lock();
                           widget->blurBackground = AddImage("Blur", &widget->gameObject(), "le_key_blur");
                           // Created without a sprite, since the picture depends on the key's
                           // colour, which is not known until a record is shown.
                           widget->keyIcon = AddImage("KeyIcon", &widget->gameObject(), "");
                           return widget;
                         }};
  return key;
}

// The bar hangs under a pivot object of its own, and the widget gets both: barPivot to place or
// turn, barImage to draw. The buttons are children of the widget and not of the pivot, so moving
// the pivot leaves them where they are.
std::shared_ptr<LE_BaseMechanicConfig> MakeLaneBlockerBasic(const LE_MechanicConfigData& data) {
  return MakeConfig<LE_LaneBlockerBasicConfig>(data, "LE_LaneBlockerBasic", [](GameObject* parent) {
    auto* widget = MakeWidget<LE_LaneBlockerBasic>(parent, "LE_LaneBlockerBasic", "");
    GameObject* pivot = GameObject::CreateUI("BarPivot", &widget->gameObject());
    widget->barPivot = pivot->rectTransform();
    widget->barImage = AddImage("Bar", pivot, "le_blocker_bar");
    GameObject* buttons = AddBarButtons(widget, "Basic");
    AddButton("BasicState", buttons, "Open/Close", Call(widget, &LE_LaneBlockerBasic::OnClickChangeBlockerState));
    return widget;
  });
}

// Unlike the basic blocker, the bar sits directly under the widget with no pivot between, and a
// count text is added. The two extra buttons change the break count.
std::shared_ptr<LE_BaseMechanicConfig> MakeLaneBlockerBreak(const LE_MechanicConfigData& data) {
  return MakeConfig<LE_LaneBlockerBreakConfig>(data, "LE_LaneBlockerBreak", [](GameObject* parent) {
    auto* widget = MakeWidget<LE_LaneBlockerBreak>(parent, "LE_LaneBlockerBreak", "");
    widget->barImage = AddImage("Bar", &widget->gameObject(), "le_blocker_bar_break");
    widget->unlockCountText = AddText("UnlockCount", &widget->gameObject());
    GameObject* buttons = AddBarButtons(widget, "Break");
    AddButton("BreakMore", buttons, "+1", Call(widget, &LE_LaneBlockerBreak::OnClickIncreaseBreakCount));
    AddButton("BreakLess", buttons, "-1", Call(widget, &LE_LaneBlockerBreak::OnClickDecreaseBreakCount));
    return widget;
  });
}

// The config of the entry's kind with its widget; none for a mechanic the
// editor has no widget of.
std::shared_ptr<const LE_BaseMechanicConfig> MakeKind(const LE_MechanicConfigData& data) {
  // A new mechanic needs a case here to appear in the editor; without one it falls to the default,
  // and Build logs it and leaves it out.
  switch (data.MechanicType) {
    case MechanicType::MysteriousBox: return MakeBox(data);
    case MechanicType::Key: return MakeKey(data);
    case MechanicType::Propeller:
      return MakeConfig<LE_PropellerConfig>(data, "LE_Propeller", [](GameObject* parent) {
        return MakeWidget<LE_Propeller>(parent, "LE_Propeller", "le_propeller");
      });
    case MechanicType::Chain:
      return MakeConfig<LE_ChainConfig>(data, "LE_Chain", [](GameObject* parent) {
        auto* widget = MakeWidget<LE_Chain>(parent, "LE_Chain", "le_chain");
        widget->chainIdText = AddText("ChainId", &widget->gameObject());
        return widget;
      });
    case MechanicType::LaneBlockerBasic: return MakeLaneBlockerBasic(data);
    case MechanicType::LaneBlockerBreak: return MakeLaneBlockerBreak(data);
    default: return nullptr;
  }
}

}  // namespace

// On a miss data is left as the caller passed it, so it may be read only after a true result. If a
// colour is listed twice, the first row is used.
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

// Clears config before searching, so after a false result the caller holds null and not a config
// from an earlier call.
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

// An entry without a widget costs only itself: it is logged and the rest are still built. Nothing
// rejects a second entry of the same type, but TryGetMechanicConfig will keep returning the first.
LE_MechanicLibrary LE_MechanicLibrary::Build(const LE_MechanicLibraryData& data) {
  LE_MechanicLibrary library;
  for (const LE_MechanicConfigData& entry : data.Mechanics) {
    if (std::shared_ptr<const LE_BaseMechanicConfig> config = MakeKind(entry)) library.Mechanics.push_back(std::move(config));
    else engine::Log::Error("No editor widget for mechanic " + engine::json::EnumText(entry.MechanicType));
  }
  return library;
}

}  // namespace Velmora::LevelEditor
