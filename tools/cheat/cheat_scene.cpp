/*
 * Builds the console's objects in code, in place of stored scenes. RegisterCheatTemplates hands
 * the builders for the button with its popup, the frame rate label and the log lines to the
 * template registry, and PlaceCheatTool creates the hot spot and the tool itself. Registration has
 * to come first, since a tool placed without its template has no button. The builders only lay out
 * widgets and connect pointers; the components they attach do the work. Positions are fixed
 * numbers for a screen of 1080 by 1920.
 */
#include "tools/cheat/cheat_scene.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/template.hpp"
#include "engine/input/ui_raycast.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/graphics.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/layout_group.hpp"
#include "tools/cheat/cheat_active_button.hpp"
#include "tools/cheat/cheat_input_para_item.hpp"
#include "tools/cheat/cheat_tool.hpp"
#include "tools/cheat/cheat_tool_button.hpp"
#include "tools/cheat/debug_tools.hpp"
#include "tools/cheat/popup_cheat_tool.hpp"

namespace {

using engine::GameObject;
using engine::Vector2;

// Over the game's screens, popups and the loading screen.
constexpr int kConsoleOrder = 500;

// A UI object placed by its lower-left corner in its parent's rect.
GameObject* Place(const std::string& name, GameObject* parent, Vector2 at, Vector2 size) {
  GameObject* object = GameObject::CreateUI(name, parent);
  engine::RectTransform* rect = object->rectTransform();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {0, 0};
  rect->pivot = {0, 0};
  rect->sizeDelta = size;
  rect->anchoredPosition = at;
  return object;
}

engine::Text* AddText(GameObject* parent, const std::string& name, const std::string& text, Vector2 at, Vector2 size) {
  auto* label = Place(name, parent, at, size)->AddComponent<engine::Text>();
  label->text = text;
  return label;
}

// A button whose first child is its label.
engine::Button* AddButton(GameObject* parent, const std::string& name, const std::string& label, Vector2 at, Vector2 size) {
  GameObject* object = Place(name, parent, at, size);
  // The label is added before anything else so that it is child 0, where readers of list and
  // recent buttons look for it.
  AddText(object, "Label", label, {0, 0}, size);
  auto* image = object->AddComponent<engine::Image>();
  image->sprite = "cheat_button";
  auto* button = object->AddComponent<engine::Button>();
  // The button and its image share one object, and the image is what shows the button's state and
  // gives a touch something to hit.
  button->targetGraphic = image;
  return button;
}

engine::InputField* AddField(GameObject* parent, const std::string& name, Vector2 at, Vector2 size) {
  GameObject* object = Place(name, parent, at, size);
  auto* image = object->AddComponent<engine::Image>();
  image->sprite = "cheat_field";
  auto* field = object->AddComponent<engine::InputField>();
  field->targetGraphic = image;
  return field;
}

engine::VerticalLayoutGroup* AddColumn(GameObject* parent, const std::string& name, Vector2 at, Vector2 size) {
  auto* column = Place(name, parent, at, size)->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = 4;
  return column;
}

// Position (0, 0) is only a placeholder, because the column that holds the entry arranges its
// children.
GameObject* BuildListEntry(GameObject* parent) {
  return &AddButton(parent, "Entry", "", {0, 0}, {500, 50})->gameObject();
}

// The field, toggle and dropdown share the same place at x 210, so only one may be visible. All
// start inactive, and CheatInputParaItem::Show turns on the one the parameter needs.
GameObject* BuildParameterRow(GameObject* parent) {
  GameObject* row = Place("Row", parent, {0, 0}, {500, 70});
  auto* item = row->AddComponent<CheatInputParaItem>();
  item->lblName = AddText(row, "ParaName", "", {0, 0}, {200, 70});
  // Named after their place when shown (CheatInputParaItem::NameInputs).
  item->ifPara = AddField(row, "ParaValue", {210, 0}, {290, 70});
  item->ifPara->gameObject().SetActive(false);
  GameObject* toggle = Place("ParaToggle", row, {210, 0}, {90, 70});
  auto* box = toggle->AddComponent<engine::Image>();
  box->sprite = "cheat_toggle";
  item->tggBool = toggle->AddComponent<engine::Toggle>();
  item->tggBool->targetGraphic = box;
  toggle->SetActive(false);
  GameObject* choice = Place("ParaChoice", row, {210, 0}, {290, 70});
  auto* frame = choice->AddComponent<engine::Image>();
  frame->sprite = "cheat_field";
  item->ddInput = choice->AddComponent<engine::Dropdown>();
  item->ddInput->targetGraphic = frame;
  item->ddInput->captionText = AddText(choice, "Label", "", {0, 0}, {290, 70});
  choice->SetActive(false);
  return row;
}

// Lays out the popup in two halves: the search and list fill x 0 to 540, while the detail, message
// and recent buttons stack on the right. Each part is stored in the popup's fields, which it uses
// to fill and hide them.
PopupCheatTool* BuildPopup(GameObject* root) {
  GameObject* object = GameObject::CreateUI("PopupCheatTool", root);
  engine::RectTransform* rect = object->rectTransform();
  // Anchored to opposite corners with no extra size, so the panel covers its whole parent.
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  object->AddComponent<engine::CanvasGroup>();
  object->AddComponent<engine::Image>()->color = engine::Color{0, 0, 0, 0.8f};  // takes the touches behind it
  auto* popup = object->AddComponent<PopupCheatTool>();
  // These are functions and not finished objects: the popup calls them with a parent whenever it
  // needs another entry or row.
  popup->pfItemMethod = BuildListEntry;
  popup->pfInputItem = BuildParameterRow;

  GameObject* search = Place("Search", object, {0, 0}, {540, 1920});
  popup->pInputMethod = search;
  popup->ifMethod = AddField(search, "SearchField", {20, 1780}, {500, 80});
  popup->pMethodContain = &AddColumn(search, "Methods", {20, 100}, {500, 1660})->gameObject();

  GameObject* detail = Place("Detail", object, {540, 880}, {540, 900});
  popup->pDetail = detail;
  popup->lblName = AddText(detail, "Name", "", {20, 820}, {500, 60});
  popup->lblDetail = AddText(detail, "Signature", "", {20, 750}, {500, 60});
  popup->pInputContain = &AddColumn(detail, "Inputs", {20, 120}, {500, 600})->gameObject();
  popup->buttonRun = AddButton(detail, "RunButton", "Run", {20, 20}, {240, 80});
  popup->buttonClear = AddButton(detail, "ClearButton", "Clear", {280, 20}, {240, 80});

  GameObject* message = Place("Message", object, {540, 600}, {540, 260});
  popup->pShowMessage = message;
  popup->lblMessage = AddText(message, "MessageText", "", {20, 0}, {500, 260});

  GameObject* recent = &AddColumn(object, "Recent", {560, 100}, {500, 400})->gameObject();
  popup->pRecentContain = recent;
  // All recent buttons are made up front and stay hidden until there is a cheat to show in them.
  for (std::size_t i = 0; i < PopupCheatTool::kRecentCount; ++i)
    AddButton(recent, "Recent" + std::to_string(i), "", {0, 0}, {500, 80})->gameObject().SetActive(false);

  popup->buttonQuit = AddButton(object, "QuitButton", "Quit", {900, 1800}, {160, 100});
  return popup;
}

GameObject* BuildCheatButton(GameObject* parent) {
  GameObject* root = GameObject::CreateUI("btnCheat", parent);
  root->AddComponent<engine::Canvas>()->sortingOrder = kConsoleOrder;
  root->AddComponent<engine::GraphicRaycaster>();
  engine::Button* button = AddButton(root, "CheatButton", "Cheat", {0, 0}, {120, 120});
  engine::RectTransform* rect = button->gameObject().rectTransform();
  // Place puts the pivot in the lower left corner. The floating button is moved by its middle, so
  // the pivot is centred, and x 60 is then half its width of 120, flush with the left edge.
  rect->pivot = {0.5f, 0.5f};
  rect->anchoredPosition = {60, 960};
  auto* floating = button->gameObject().AddComponent<CheatToolButton>();
  floating->pCheatPopup = &BuildPopup(root)->gameObject();
  // The raw pointer is held by a button on the same object as the component, so the two go
  // together.
  button->onClick.AddListener([floating] { floating->OnClick(); });
  return root;
}

GameObject* BuildFpsMonitor(GameObject* parent) {
  GameObject* root = GameObject::CreateUI("FpsMonitor", parent);
  root->AddComponent<engine::Canvas>()->sortingOrder = kConsoleOrder;
  root->AddComponent<FpsMonitor>()->label = AddText(root, "Fps", "FPS", {900, 1860}, {180, 60});
  return root;
}

GameObject* BuildLogConsole(GameObject* parent) {
  GameObject* root = GameObject::CreateUI("LogConsole", parent);
  root->AddComponent<engine::Canvas>()->sortingOrder = kConsoleOrder;
  auto* console = root->AddComponent<LogConsole>();
  for (std::size_t i = 0; i < LogConsole::kLines; ++i)
    console->lines.push_back(AddText(root, "Line" + std::to_string(i), "", {0, 1860 - 50 * static_cast<float>(i)}, {1080, 50}));
  return root;
}

}  // namespace

// Call this before PlaceCheatTool. The names are the tool's own constants, so the lookup and the
// registration cannot drift apart.
void RegisterCheatTemplates() {
  engine::Templates::Register(CheatTool::kButtonTemplate, BuildCheatButton);
  engine::Templates::Register(CheatTool::kFpsMonitorTemplate, BuildFpsMonitor);
  engine::Templates::Register(CheatTool::kLogConsoleTemplate, BuildLogConsole);
}

CheatTool* PlaceCheatTool() {
  GameObject* spot = GameObject::CreateUI("CheatHotSpot");
  // Drawn under the game so it covers no button; presses reach it all the same.
  spot->AddComponent<engine::Canvas>()->sortingOrder = -kConsoleOrder;
  spot->AddComponent<engine::GraphicRaycaster>();
  GameObject* corner = Place("CheatActiveButton", spot, {0, 1840}, {80, 80});
  // Fully transparent, yet needed: the raycaster finds graphics, so without an image the corner
  // would take no press.
  corner->AddComponent<engine::Image>()->color = engine::Color{0, 0, 0, 0};
  corner->AddComponent<CheatActiveButton>();
  // Keeps the hot spot through scene changes, so the hold gesture goes on working after the next
  // scene loads.
  engine::DontDestroyOnLoad(spot);
  // With these arguments the tool builds its floating button, which one made by
  // CheatTool::Instance does not.
  return GameObject::Create("CheatTool")->AddComponent<CheatTool>(true, false);
}
