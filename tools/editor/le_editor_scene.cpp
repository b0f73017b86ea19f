// The scene "LevelEditor" as the editor authors it: the grid on its canvas
// at the left, the setting screen at the right, each control at a place of
// its own so that no panel's control lies under another's. The screen is a
// desktop's, wider than high.

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/json/enum_names.hpp"
#include "engine/input/ui_raycast.hpp"
#include "engine/time/application.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphics.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/layout_group.hpp"
#include "tools/editor/le_boot.hpp"
#include "tools/editor/le_cell_setting.hpp"
#include "tools/editor/le_cell_setting_views.hpp"
#include "tools/editor/le_color_module.hpp"
#include "tools/editor/le_game_manager.hpp"
#include "tools/editor/le_grid_manager.hpp"
#include "tools/editor/le_level_folder.hpp"
#include "tools/editor/le_level_helper.hpp"
#include "tools/editor/le_locked_area_setting.hpp"
#include "tools/editor/le_main_setting.hpp"
#include "tools/editor/le_mechanic_config.hpp"
#include "tools/editor/le_mechanic_option_buttons.hpp"
#include "tools/editor/le_shipped_config.hpp"
#include "tools/editor/le_tool_bar.hpp"
#include "tools/editor/le_ui_parts.hpp"
#include "tools/editor/le_ui_manager.hpp"

namespace Velmora::LevelEditor {

namespace {

using engine::GameObject;

// The fixed places below are laid out for this size. The tunnel row reaches furthest right, to
// 3000 + 160 + 4 * 150 + 140 = 3900, and the curtain colours lie lowest, from 1420 to 1480 down.
constexpr int kScreenWidth = 4200;
constexpr int kScreenHeight = 1600;
constexpr float kPanelsX = 1700;  // right of the widest grid the main panel accepts

// Anchors and pivot all sit at the parent's top left corner, so x counts to the right, y is
// negative going down, and sizeDelta is the full size. With x 1700, y -180, width 300 and height
// 60 the object covers 1700 to 2000 across and 180 to 240 down.
engine::RectTransform* Place(GameObject* object, float x, float y, float width, float height) {
  engine::RectTransform* rect = object->rectTransform();
  rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
  rect->sizeDelta = {width, height};
  rect->anchoredPosition = {x, y};
  return rect;
}

// Stretches the object over its whole parent. As long as every object between a control and the
// canvas is filled, the control's Place coordinates count from the screen's corner; one placed
// parent in between shifts everything under it.
void Fill(GameObject* object) {
  engine::RectTransform* rect = object->rectTransform();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
}

// A higher order draws on top: the grid's canvas takes 0 and the setting screen's 1. The raycaster
// lets the graphics on the canvas receive clicks.
GameObject* RootCanvas(const char* name, int order) {
  GameObject* object = GameObject::CreateUI(name);
  Fill(object);
  object->AddComponent<engine::Canvas>()->sortingOrder = order;
  object->AddComponent<engine::GraphicRaycaster>();
  return object;
}

// Writes the new CanvasGroup through `group`, which must not be null; callers hand it on to the
// panel's own component. The panel has no graphic itself, so it takes no clicks meant for what
// lies behind it.
GameObject* Panel(const char* name, GameObject* parent, engine::CanvasGroup** group) {
  GameObject* object = GameObject::CreateUI(name, parent);
  Fill(object);
  *group = object->AddComponent<engine::CanvasGroup>();
  return object;
}

// Most callers leave the text empty here and keep the returned Text in a component's field, to be
// filled later.
engine::Text* Label(const char* name, GameObject* parent, float x, float y, const std::string& text = {}) {
  GameObject* object = GameObject::CreateUI(name, parent);
  Place(object, x, y, 300, 40);
  auto* label = object->AddComponent<engine::Text>();
  label->text = text;
  return label;
}

// The image is both the button's look and its target graphic. `label` is read without a null
// check, so a button without a caption passes an empty string, as the tunnel row's car button
// does.
engine::Button* Button(const char* name, GameObject* parent, const char* label, float x, float y,
                       std::function<void()> click, float width = 180) {
  GameObject* object = GameObject::CreateUI(name, parent);
  Place(object, x, y, width, 60);
  auto* image = object->AddComponent<engine::Image>();
  image->sprite = "le_button";
  auto* button = object->AddComponent<engine::Button>();
  button->targetGraphic = image;
  // The caption must stay the first child: BuildLockedAreaView reads it back with GetChild(0). An
  // empty label makes no child at all.
  if (*label != '\0') GameObject::CreateUI("Label", object)->AddComponent<engine::Text>()->text = label;
  button->onClick.AddListener(std::move(click));
  return button;
}

using UIParts::Call;

// Puts the field at the left edge of the panels. A field that belongs elsewhere, such as the chain
// id or an area's break count, is moved by its caller afterwards.
engine::InputField* Input(const char* name, GameObject* parent, float y) {
  GameObject* object = GameObject::CreateUI(name, parent);
  Place(object, kPanelsX, y, 300, 60);
  auto* image = object->AddComponent<engine::Image>();
  image->sprite = "le_input";
  auto* field = object->AddComponent<engine::InputField>();
  field->targetGraphic = image;
  return field;
}

LE_MainSetting* BuildMainSetting(GameObject* screen) {
  engine::CanvasGroup* group = nullptr;
  GameObject* panel = Panel("MainSetting", screen, &group);
  auto* main = panel->AddComponent<LE_MainSetting>();
  main->canvasGroup = group;
  // The fields are 60 high and 70 apart, which leaves 10 between them.
  main->levelNameInput = Input("NameInput", panel, -180);
  main->levelNumberInput = Input("LevelInput", panel, -250);
  main->gridWidthInput = Input("WidthInput", panel, -320);
  main->gridHeightInput = Input("HeightInput", panel, -390);
  main->timeLimitInput = Input("TimeInput", panel, -460);
  Button("NewButton", panel, "New", kPanelsX, -540, Call(main, &LE_MainSetting::OnClickNew));
  Button("SaveButton", panel, "Save", kPanelsX + 200, -540, Call(main, &LE_MainSetting::OnClickSave));
  Button("ClearButton", panel, "Clear", kPanelsX + 400, -540, Call(main, &LE_MainSetting::OnClickClear));
  Button("PlayButton", panel, "Play", kPanelsX + 600, -540, Call(main, &LE_MainSetting::OnClickPlay));
  GameObject* difficulties = GameObject::CreateUI("Difficulty", panel);
  Place(difficulties, kPanelsX, -620, 600, 60);
  main->difficultyButtonsParent = difficulties;
  // The row is placed, not filled, so the highlight's (0, 0) is the row's own corner, at 1700
  // across and 620 down on the screen.
  GameObject* highlight = GameObject::CreateUI("DifficultyHighlight", difficulties);
  main->difficultyHighlightRect = Place(highlight, 0, 0, 185, 60);
  main->difficultyHighlightText = highlight->AddComponent<engine::Text>();
  GameObject* icon = GameObject::CreateUI("SaveIcon", panel);
  Place(icon, kPanelsX + 400, -180, 60, 60);
  main->saveIcon = icon->AddComponent<engine::Image>();
  // A picture only: with raycasts off it cannot take a click from a control it overlaps.
  main->saveIcon->raycastTarget = false;
  return main;
}

LE_LevelFolder* BuildLevelFolder(GameObject* screen) {
  engine::CanvasGroup* group = nullptr;
  GameObject* panel = Panel("LevelFolder", screen, &group);
  auto* folder = panel->AddComponent<LE_LevelFolder>();
  folder->canvasGroup = group;
  GameObject* rows = GameObject::CreateUI("Rows", panel);
  Place(rows, kPanelsX, -180, 600, 560);
  // One object is both the scroller and the content its rows go into.
  folder->scrollerController = rows->AddComponent<LE_LevelFolderScrollerController>();
  folder->scrollerController->content = rows;
  return folder;
}

// The layout group stacks whatever is added under the column, 4 apart, so the entries need no
// places of their own. Columns are 380 wide and set 400 apart, a gap of 20.
GameObject* Column(const char* name, GameObject* parent, float x) {
  GameObject* column = GameObject::CreateUI(name, parent);
  Place(column, x, -180, 380, 560);
  column->AddComponent<engine::VerticalLayoutGroup>()->spacing = 4;
  return column;
}

LE_LevelHelper* BuildLevelHelper(GameObject* screen, const LE_ShippedConfig& shipped) {
  engine::CanvasGroup* group = nullptr;
  GameObject* panel = Panel("LevelHelper", screen, &group);
  auto* helper = panel->AddComponent<LE_LevelHelper>();
  helper->canvasGroup = group;
  helper->carConfig = shipped.carConfig;
  helper->keyConfig = shipped.mechanicLibrary->GetOrNew<LE_KeyConfig>();
  // The three holders start empty and the helper is given them to fill, at 1700, 2100 and 2500
  // across.
  helper->carInfoHolder = Column("Cars", panel, kPanelsX);
  helper->keyInfoHolder = Column("Keys", panel, kPanelsX + 400);
  helper->reportHolder = Column("Report", panel, kPanelsX + 800);
  return helper;
}

// The selection marks of an option button, under it: the outline while
// selected, the dark overlay while not.
void AddSelectionMarks(LE_MechanicOptionButton* option, GameObject* parent, const std::string& prefix, float x, float y) {
  GameObject* outline = GameObject::CreateUI(prefix + "Selected", parent);
  // The button is 60 high, so 62 down leaves a gap of 2 under it. The dark strip below gets the
  // same rectangle, since the two take turns.
  Place(outline, x, y - 62, 180, 16);
  auto* outlineImage = outline->AddComponent<engine::Image>();
  outlineImage->sprite = "le_option_selected";
  outlineImage->raycastTarget = false;
  GameObject* dark = GameObject::CreateUI(prefix + "Dark", parent);
  Place(dark, x, y - 62, 180, 16);
  auto* darkImage = dark->AddComponent<engine::Image>();
  darkImage->sprite = "le_option_dark";
  darkImage->raycastTarget = false;
  option->outlineGo = outline;
  option->darkOverlayGo = dark;
}

// An option button of `config`'s mechanic: its main button, its icon and
// selection marks.
template <class Option, class Config>
Option* AddOption(GameObject* parent, const std::string& prefix, const std::string& label, float x, float y,
                  std::shared_ptr<const Config> config) {
  GameObject* object = GameObject::CreateUI(prefix + "Option", parent);
  // Filling keeps x and y in the panel's coordinates, and having one object per option means its
  // button, icon and marks show and hide together.
  Fill(object);
  auto* option = object->AddComponent<Option>();
  option->config = std::move(config);
  // The base class is named outright because `option` points to a derived class while OnClick is
  // taken from the base.
  Button((prefix + "Button").c_str(), object, label.c_str(), x, y, Call<LE_MechanicOptionButton>(option, &LE_MechanicOptionButton::OnClick));
  GameObject* icon = GameObject::CreateUI(prefix + "Icon", object);
  // The icon lies on the right part of the 180 by 60 button, from 120 to 160 across and 10 to 50
  // down, so it must let clicks through to the button.
  Place(icon, x + 120, y - 10, 40, 40);
  option->iconImage = icon->AddComponent<engine::Image>();
  option->iconImage->raycastTarget = false;
  AddSelectionMarks(option, object, prefix, x, y);
  return option;
}

// The arrows of a switchable option, right of its button.
template <class Option>
void AddArrows(Option* option, const std::string& prefix, float x, float y) {
  // The arrows hang under the option's object, so they go when it does. They cover 190 to 250 and
  // 330 to 390 from x, and the 80 left between them is where the box count and the key background
  // start.
  GameObject* object = &option->gameObject();
  option->previousBtn = &Button((prefix + "Previous").c_str(), object, "<", x + 190, y, Call<Option>(option, &Option::OnClickPrevious), 60)->gameObject();
  option->nextBtn = &Button((prefix + "Next").c_str(), object, ">", x + 330, y, Call<Option>(option, &Option::OnClickNext), 60)->gameObject();
}

// The mechanics row lies between the car colours, which end 900 down, and the curtain colours,
// which start at 1420. The chain row is 100 lower and its marks end at 1280 + 62 + 16 = 1358,
// still above the curtain colours.
constexpr float kMechanicsY = -1180;

LE_CarMechanicSettingView* BuildCarMechanics(GameObject* panel, const LE_MechanicLibrary& library) {
  GameObject* object = GameObject::CreateUI("CarMechanics", panel);
  Fill(object);
  auto* view = object->AddComponent<LE_CarMechanicSettingView>();
  auto* box = AddOption<LE_MysteriousBoxOptionButton>(object, "Box", "Box", kPanelsX, kMechanicsY,
                                                      library.GetOrNew<LE_MysteriousBoxConfig>());
  AddArrows(box, "Box", kPanelsX, kMechanicsY);
  box->breakCountText = Label("BoxCount", &box->gameObject(), kPanelsX + 260, kMechanicsY);
  // A block with arrows is 390 wide, so a step of 420 leaves 30 before the next one.
  const float keyX = kPanelsX + 420;
  auto* key = AddOption<LE_KeyOptionButton>(object, "Key", "Key", keyX, kMechanicsY, library.GetOrNew<LE_KeyConfig>());
  AddArrows(key, "Key", keyX, kMechanicsY);
  GameObject* background = GameObject::CreateUI("KeyBackground", &key->gameObject());
  Place(background, keyX + 260, kMechanicsY, 60, 60);
  key->keyBackgroundImg = background->AddComponent<engine::Image>();
  key->keyBackgroundImg->sprite = "le_key_background";
  key->keyBackgroundImg->raycastTarget = false;
  auto* propeller = AddOption<LE_PropellerOptionButton>(object, "Propeller", "Propeller", kPanelsX + 840, kMechanicsY,
                                                        library.GetOrNew<LE_PropellerConfig>());
  const float chainY = kMechanicsY - 100;
  auto* chain = AddOption<LE_ChainOptionButton>(object, "Chain", "Chain", kPanelsX, chainY, library.GetOrNew<LE_ChainConfig>());
  chain->chainIdInputField = Input("ChainIdInput", &chain->gameObject(), chainY);
  // Input has put the field over the chain's button, at the left edge; this moves it just right of
  // the button, 190 along, on the same row.
  chain->chainIdInputField->gameObject().rectTransform()->anchoredPosition = {kPanelsX + 190, chainY};
  // The view gets its options through this list, so a new mechanic needs an entry here as well as
  // its AddOption call.
  view->mechanicOptionViews = {box, key, propeller, chain};
  // Built hidden. BuildCellSetting switches it on again after handing it to the car panel.
  object->SetActive(false);
  return view;
}

// Uses the same row as the car mechanics, which works because a wall cell has no car: the wall
// view and the car panel are not meant to show together. If both were shown, their buttons would
// lie on each other.
LE_WallMechanicSettingView* BuildWallMechanics(GameObject* panel, const LE_MechanicLibrary& library) {
  GameObject* object = GameObject::CreateUI("WallMechanics", panel);
  Fill(object);
  auto* view = object->AddComponent<LE_WallMechanicSettingView>();
  auto* basic = AddOption<LE_LaneBlockerBasicOptionButton>(object, "BasicBlocker", "Blocker", kPanelsX, kMechanicsY,
                                                           library.GetOrNew<LE_LaneBlockerBasicConfig>());
  auto* breakable = AddOption<LE_LaneBlockerBreakOptionButton>(object, "BreakBlocker", "Break blocker", kPanelsX + 420, kMechanicsY,
                                                               library.GetOrNew<LE_LaneBlockerBreakConfig>());
  // This option has no arrows, so its count follows the button directly, at 420 + 190 = 610.
  breakable->breakCountText = Label("BreakBlockerCount", &breakable->gameObject(), kPanelsX + 610, kMechanicsY);
  view->mechanicOptionViews = {basic, breakable};
  object->SetActive(false);
  return view;
}

// A colour picker: its buttons in a row from (x, y), named PREFIX and the
// colour, and after the row PREFIXPrevious and PREFIXNext, which step
// through the colours, round.
LE_ColorModule* BuildColorModule(const char* name, GameObject* parent, const std::string& prefix, float x, float y) {
  GameObject* object = GameObject::CreateUI(name, parent);
  Fill(object);
  auto* module = object->AddComponent<LE_ColorModule>();
  module->buttonPrefix = prefix;
  module->optionsContainer = object;
  module->optionNoneSprite = "le_color_none";
  // The arrows stand at a fixed place, which leaves room for ten colours: the tenth starts at x +
  // 990 and ends at x + 1090. An eleventh would reach x + 1200 and lie across the arrows, so a
  // longer list needs them moved.
  Button((prefix + "Previous").c_str(), object, "<", x + 1110, y, Call(module, &LE_ColorModule::OnClickPrevious), 60);
  Button((prefix + "Next").c_str(), object, ">", x + 1180, y, Call(module, &LE_ColorModule::OnClickNext), 60);
  // Counted after the two arrows are made, so it is 2. The template subtracts it to number the
  // colour buttons from zero; counting earlier would push the whole row right, and a control added
  // later under this object would shift the buttons after it.
  const std::size_t steps = object->childCount();
  // Captures copies, since the module calls this after BuildColorModule has returned.
  module->optionButtonTemplate = {"ColorButton", [x, y, steps](GameObject* container) {
    GameObject* button = GameObject::CreateUI("ColorButton", container);
    // The new button is already among the children. The first finds 3 of them, and 3 - 1 - 2 = 0
    // puts it at x; the second finds 4 and lands at x + 110.
    Place(button, x + 110 * static_cast<float>(container->childCount() - 1 - steps), y, 100, 60);
    auto* color = button->AddComponent<LE_ColorButton>();
    color->rootTransform = &button->transform();
    color->colorImage = button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>()->targetGraphic = color->colorImage;
    GameObject* selection = GameObject::CreateUI("Selection", button);
    color->selectionImage = selection->AddComponent<engine::Image>();
    color->selectionImage->sprite = "le_color_selected";
    // The mark lies over the colour's image, which is the button's target, so it must not take the
    // click.
    color->selectionImage->raycastTarget = false;
    return color;
  }};
  // Hidden until InspectTarget gives it a record to colour and switches it on.
  object->SetActive(false);
  return module;
}

// The tunnel's column starts right of the car panel, because a queued car is edited with both in
// view. The colour arrows end at 1700 + 1180 + 60 = 2940, which leaves 60 between them.
constexpr float kTunnelX = 3000;

LE_CellSettingTunnelModule* BuildTunnelModule(GameObject* parent, const LE_ShippedConfig& shipped) {
  GameObject* object = GameObject::CreateUI("TunnelModule", parent);
  Fill(object);
  auto* module = object->AddComponent<LE_CellSettingTunnelModule>();
  module->carCountText = Label("TunnelCount", object, kTunnelX, -180);
  Button("TunnelPrevious", object, "<", kTunnelX + 320, -180, Call(module, &LE_CellSettingTunnelModule::OnClickPreviousButton), 60);
  Button("TunnelNext", object, ">", kTunnelX + 390, -180, Call(module, &LE_CellSettingTunnelModule::OnClickNextButton), 60);
  // Filled, so that the rows under it keep screen coordinates. The pool beside it needs no place:
  // it is inactive, and so is everything parked in it.
  module->cellViewActiveContainer = GameObject::CreateUI("TunnelCars", object);
  Fill(module->cellViewActiveContainer);
  module->cellViewPoolContainer = GameObject::CreateUI("TunnelPool", object);
  module->cellViewPoolContainer->SetActive(false);
  // Rows are made on demand, when `shipped`, a local of BuildEditorScene, may be gone. The lambda
  // therefore keeps its own LE_CellLooks with the configs a row needs; capturing `shipped` by
  // reference would leave it dangling.
  module->cellViewTemplate = {"TunnelCar", [looks = LE_CellLooks{shipped.carConfig, nullptr, shipped.mechanicLibrary}](GameObject* container) {
    GameObject* object = GameObject::CreateUI("TunnelCar", container);
    Fill(object);
    auto* row = object->AddComponent<LE_TunnelCarCellView>();
    row->containerTransform = &object->transform();
    // The same height for each row made: nothing here sets one row below another.
    // containerTransform is the transform that moves a row as a whole.
    const float y = -260;
    engine::Button* main = Button("Car", object, "", kTunnelX, y, Call(row, &LE_TunnelCarCellView::OnClickMain), 80);
    row->carId = GameObject::CreateUI("CarId", &main->gameObject())->AddComponent<engine::Text>();
    row->namedButtons.push_back({&main->gameObject(), ""});
    GameObject* car = GameObject::CreateUI("CarImage", object);
    Place(car, kTunnelX + 90, y, 60, 60);
    auto* carImage = car->AddComponent<engine::Image>();
    carImage->raycastTarget = false;
    // The car's drawing component sits on the image it draws into and gets the same configs as the
    // rest of the editor, so a queued car can show its colour and mechanics.
    row->carVisual = car->AddComponent<LE_Car>();
    row->carVisual->carImage = carImage;
    row->carVisual->carConfig = looks.carConfig;
    row->carVisual->mechanicLibrary = looks.mechanicLibrary;
    GameObject* selected = GameObject::CreateUI("Selected", object);
    Place(selected, kTunnelX, y - 62, 80, 16);
    auto* mark = selected->AddComponent<engine::Image>();
    mark->sprite = "le_row_selected";
    mark->raycastTarget = false;
    row->selectedObj = selected;
    // Each suffix names the button, captions it and is stored with it in namedButtons, so changing
    // one here changes all three.
    const std::pair<const char*, void (LE_TunnelCarCellView::*)()> buttons[] = {
        {"Delete", &LE_TunnelCarCellView::OnClickDelete},     {"Up", &LE_TunnelCarCellView::OnClickMoveUp},
        {"Down", &LE_TunnelCarCellView::OnClickMoveDown},     {"AddAbove", &LE_TunnelCarCellView::OnClickAddAbove},
        {"AddBelow", &LE_TunnelCarCellView::OnClickAddBelow}};
    // Starts right of the car image, which ends at 150. Buttons 140 wide in steps of 150 leave
    // gaps of 10.
    float x = kTunnelX + 160;
    for (const auto& [suffix, click] : buttons) {
      engine::Button* button = Button(suffix, object, suffix, x, y, Call(row, click), 140);
      row->namedButtons.push_back({&button->gameObject(), suffix});
      x += 150;
    }
    return row;
  }};
  object->SetActive(false);
  return module;
}

// Builds the inspector: the type line at the top, then the car panel, then one view for each cell
// type with settings of its own. The car panel comes first because the curtain and tunnel views
// are given a pointer to it.
LE_CellSetting* BuildCellSetting(GameObject* screen, const LE_ShippedConfig& shipped) {
  engine::CanvasGroup* group = nullptr;
  GameObject* panel = Panel("CellSetting", screen, &group);
  auto* setting = panel->AddComponent<LE_CellSetting>();
  setting->canvasGroup = group;
  setting->cellLibrary = shipped.cellLibrary;
  setting->cellInfoText = Label("CellInfo", panel, kPanelsX, -760);
  Button("PreviousTypeButton", panel, "<", kPanelsX + 320, -760, Call(setting, &LE_CellSetting::OnClickPreviousTypeButton), 60);
  Button("NextTypeButton", panel, ">", kPanelsX + 390, -760, Call(setting, &LE_CellSetting::OnClickNextTypeButton), 60);

  GameObject* carObject = GameObject::CreateUI("CarPanel", panel);
  Fill(carObject);
  auto* car = carObject->AddComponent<LE_CarSettingView>();
  car->carConfig = shipped.carConfig;
  car->colorModule = BuildColorModule("CarColors", carObject, "Color", kPanelsX, -840);
  car->carMechanicSettingView = BuildCarMechanics(carObject, *shipped.mechanicLibrary);
  car->carMechanicSettingView->gameObject().SetActive(true);
  // There is one car panel for the whole inspector. The setting, the curtain view and the tunnel
  // view all hold this same object, so whichever inspects last decides which car it edits, and
  // hiding it in one place hides it for the others.
  setting->carSettingView = car;

  GameObject* wallObject = GameObject::CreateUI("WallView", panel);
  Fill(wallObject);
  auto* wall = wallObject->AddComponent<LE_WallCellSettingView>();
  wall->wallMechanicSettingView = BuildWallMechanics(wallObject, *shipped.mechanicLibrary);
  wall->wallMechanicSettingView->gameObject().SetActive(true);

  GameObject* curtainObject = GameObject::CreateUI("CurtainView", panel);
  Fill(curtainObject);
  auto* curtain = curtainObject->AddComponent<LE_CurtainCellSettingView>();
  curtain->Config = shipped.curtainCellConfig;
  // Lower than the whole car panel, since a curtain shows its colours and its hidden car's
  // settings at once. The prefix keeps the names apart too: CurtainNext here, ColorNext in the car
  // panel.
  curtain->curtainColorModule = BuildColorModule("CurtainColors", curtainObject, "Curtain", kPanelsX, -1420);
  curtain->carSettingView = car;

  GameObject* tunnelObject = GameObject::CreateUI("TunnelView", panel);
  Fill(tunnelObject);
  auto* tunnel = tunnelObject->AddComponent<LE_TunnelCellSettingView>();
  tunnel->tunnelModule = BuildTunnelModule(tunnelObject, shipped);
  tunnel->carSettingView = car;

  // A view for a new cell type has to be added to this list for the setting to know of it.
  setting->cellSettingViews = {wall, curtain, tunnel};
  return setting;
}

// One locked area's view, its controls in two rows; views after the third
// take the first one's rows again.
LE_LockedAreaSettingView* BuildLockedAreaView(GameObject* parent, int number) {
  // `number` counts from 1 and starts the name of nearly every control, so that Area1Delete and
  // Area2Delete can be told apart.
  const std::string prefix = "Area" + std::to_string(number);
  GameObject* object = GameObject::CreateUI(prefix, parent);
  Fill(object);
  auto* view = object->AddComponent<LE_LockedAreaSettingView>();
  // Areas 1, 2 and 3 start 260, 420 and 580 down, and area 4 is back at 260. The two rows of an
  // area take 60 + 10 + 60 = 130 of the 160.
  const float y = -260 - static_cast<float>((number - 1) % 3) * 160;
  // Fetches a button's caption so that the view can change it. It works only on a button built
  // with a label, which is then child 0.
  const auto text = [](engine::Button* button) { return button->gameObject().GetChild(0)->GetComponent<engine::Text>(); };
  view->lockedAreaListenText = text(Button((prefix + "Cells").c_str(), object, "Listen", kPanelsX, y,
                                           Call(view, &LE_LockedAreaSettingView::OnClickListenLockedArea)));
  view->lockedAreaCountText = Label((prefix + "CellCount").c_str(), object, kPanelsX + 190, y);
  view->doorListenText = text(Button((prefix + "Doors").c_str(), object, "Listen", kPanelsX + 260, y,
                                     Call(view, &LE_LockedAreaSettingView::OnClickListenDoor)));
  view->doorsCountText = Label((prefix + "DoorCount").c_str(), object, kPanelsX + 450, y);
  view->breakCountInputField = Input((prefix + "BreakCount").c_str(), object, y);
  // Input makes the field 300 wide at the left edge; this moves it into the row and halves it,
  // ending at 670, before the colour button at 680.
  Place(&view->breakCountInputField->gameObject(), kPanelsX + 520, y, 150, 60);
  // Judges one character at a time: it keeps letters out but does not make the text a number,
  // since a minus passes at any position.
  view->breakCountInputField->characterFilter = [](char c) { return (c >= '0' && c <= '9') || c == '-'; };
  Button((prefix + "Color").c_str(), object, "Colour", kPanelsX + 680, y, Call(view, &LE_LockedAreaSettingView::OnClickColor), 120);
  GameObject* swatch = GameObject::CreateUI(prefix + "Swatch", object);
  Place(swatch, kPanelsX + 810, y, 40, 60);
  view->lockedAreaHighlightColorImage = swatch->AddComponent<engine::Image>();
  view->lockedAreaHighlightColorImage->sprite = "le_swatch";
  view->lockedAreaHighlightColorImage->raycastTarget = false;
  const float below = y - 70;
  Button((prefix + "Analyze").c_str(), object, "Analyze", kPanelsX, below, Call(view, &LE_LockedAreaSettingView::OnClickAnalyze));
  Button((prefix + "Delete").c_str(), object, "Delete", kPanelsX + 190, below, Call(view, &LE_LockedAreaSettingView::OnClickDelete));
  // Builds one drop-down: its button, the arrow on it and the holder of its rows. The results are
  // written straight into the view's fields through the three pointers. Capturing by reference is
  // fine because the lambda is called only below, before this function returns.
  const auto list = [&](const std::string& name, const char* label, float x, void (LE_LockedAreaSettingView::*toggle)(),
                        engine::RectTransform** arrow, engine::GameObject** rows, engine::GameObject** parentOfRows) {
    engine::Button* button = Button((prefix + name + "List").c_str(), object, label, x, below, Call(view, toggle));
    GameObject* arrowObject = GameObject::CreateUI("Arrow", &button->gameObject());
    auto* arrowImage = arrowObject->AddComponent<engine::Image>();
    arrowImage->sprite = "le_dropdown";
    arrowImage->raycastTarget = false;
    *arrow = arrowObject->rectTransform();
    // The holder serves twice: it is the object the drop-down opens and closes, and the parent its
    // rows are created under.
    GameObject* shown = GameObject::CreateUI(prefix + name + "Rows", object);
    Place(shown, x, below - 70, 300, 40);
    *rows = shown;
    *parentOfRows = shown;
  };
  list("Cell", "Cells", kPanelsX + 380, &LE_LockedAreaSettingView::OnClickDropDownLockedArea, &view->dropdownLockedAreaRect,
       &view->detailedDropdownLockedArea, &view->lockedAreaCellParent);
  list("Door", "Doors", kPanelsX + 570, &LE_LockedAreaSettingView::OnClickDropDownDoors, &view->dropdownDoorRect,
       &view->detailedDropdownDoors, &view->doorCellParent);
  Button((prefix + "ClearCells").c_str(), object, "Clear cells", kPanelsX + 760, below,
         Call(view, &LE_LockedAreaSettingView::OnClickClearLockedArea));
  Button((prefix + "ClearDoors").c_str(), object, "Clear doors", kPanelsX + 950, below,
         Call(view, &LE_LockedAreaSettingView::OnClickClearDoor));
  view->cellPositionPf = {"Row", [](GameObject* rows) { return GameObject::CreateUI("Row", rows)->AddComponent<engine::Text>(); }};
  return view;
}

LE_LockedAreaSetting* BuildLockedAreaSetting(GameObject* screen, const LE_LockedAreaSettingConfig& config) {
  engine::CanvasGroup* group = nullptr;
  GameObject* panel = Panel("LockedAreaSetting", screen, &group);
  auto* setting = panel->AddComponent<LE_LockedAreaSetting>();
  setting->canvasGroup = group;
  setting->config = config;
  Button("AddAreaButton", panel, "Add Area", kPanelsX, -180, Call(setting, &LE_LockedAreaSetting::OnClickAddButton));
  // The panel is filled, as BuildLockedAreaView's screen coordinates need.
  setting->lockedAreaSettingViewParent = panel;
  // Handed over as a function and not called here, so the scene starts without area views. The
  // setting calls it with a parent and a number for each view it needs.
  setting->lockedAreaSettingViewPf = BuildLockedAreaView;
  return setting;
}

// A tab header over its page: the page shows and hides with the tab.
void AddTab(ZIDeroRor::UI::TabSystem* tabs, GameObject* bar, const char* name, const char* label, float x,
            LE_BaseUIElement* page) {
  // The click itself does nothing; switching pages is left to the tab header added to the same
  // object.
  engine::Button* button = Button(name, bar, label, x, -20, [] {});
  auto* header = button->gameObject().AddComponent<ZIDeroRor::UI::UITabHeader>();
  auto* content = page->gameObject().AddComponent<ZIDeroRor::UI::UITabContent>();
  // The callbacks hold a handle and not the bare pointer, so a tab event that comes after the page
  // is destroyed finds null and does nothing.
  const engine::Handle<LE_BaseUIElement> held(page);
  content->OnShow.Add(std::function<void()>([held] {
    if (LE_BaseUIElement* alive = held.get()) alive->Show();
  }));
  content->OnHide.Add(std::function<void()>([held] {
    if (LE_BaseUIElement* alive = held.get()) alive->Hide();
  }));
  // Tabs are listed in the order of the AddTab calls, so reordering those calls changes each tab's
  // index.
  tabs->tabs.push_back({header, content});
}

// Builds everything from the bottom up: the configs, the grid and managers, the setting screen
// with its pages, the two panels over it, and last the boot object that ties them together. Parts
// are joined by plain pointers, so each one must exist before the part that refers to it.
void BuildEditorScene() {
  engine::Screen::SetResolution(kScreenWidth, kScreenHeight);
  // Lives only as long as this function. What is needed later must be shared or copied out of it
  // while the scene is built.
  const LE_ShippedConfig shipped = LE_ShippedConfig::Load();
  // The grid, left.
  GameObject* gridCanvas = RootCanvas("LevelGrid", 0);
  GameObject* holder = GameObject::CreateUI("LevelHolder", gridCanvas);
  // The holder covers 40 to 1000 both across and down; the space from there to kPanelsX is left
  // for wider grids.
  Place(holder, 40, -40, 960, 960);
  auto* grid = GameObject::Create("LE_GridManager")->AddComponent<LE_GridManager>();
  grid->levelHolder = holder;
  grid->gridLayoutGroup = holder->AddComponent<engine::GridLayoutGroup>();
  grid->cellLibrary = shipped.cellLibrary;
  auto* input = GameObject::Create("LE_InputManager")->AddComponent<LE_InputManager>();
  input->inputActions = LE_InputManager::CreateEditorActions();
  auto* levels = GameObject::Create("LE_LevelManager")->AddComponent<LE_LevelManager>();

  // The setting screen, right.
  GameObject* canvas = RootCanvas("LevelEditor", 1);
  auto* ui = canvas->AddComponent<LE_UIManager>();
  GameObject* screenObject = GameObject::CreateUI("ScreenSetting", canvas);
  Fill(screenObject);
  auto* screen = screenObject->AddComponent<LE_ScreenSetting>();
  ui->screenSetting = screen;
  screen->MainSetting = BuildMainSetting(screenObject);
  screen->LevelFolder = BuildLevelFolder(screenObject);
  screen->LevelHelper = BuildLevelHelper(screenObject, shipped);
  screen->CellSetting = BuildCellSetting(screenObject, shipped);
  // The locked-area config is dereferenced here, and the mechanic library in BuildCellSetting, so
  // Load must have filled both.
  screen->LockedAreaSetting = BuildLockedAreaSetting(screenObject, *shipped.lockedAreaSettingConfig);

  GameObject* bar = GameObject::CreateUI("OptionBar", screenObject);
  // Covers the screen but has no graphic, so only the tab buttons on it catch clicks.
  Fill(bar);
  screen->OptionBar = bar->AddComponent<LE_OptionBar>();
  auto* tabs = bar->AddComponent<ZIDeroRor::UI::TabSystem>();
  screen->OptionBar->tabSystem = tabs;
  // The cell setting gets no tab. Its controls start 760 down, below the folder and analyser
  // pages, which end at 740, so it can stay in view whichever tab is open.
  AddTab(tabs, bar, "MainTab", "Main", kPanelsX, screen->MainSetting);
  AddTab(tabs, bar, "LevelsTab", "Levels", kPanelsX + 200, screen->LevelFolder);
  AddTab(tabs, bar, "AnalyserTab", "Analyser", kPanelsX + 400, screen->LevelHelper);
  AddTab(tabs, bar, "LockedAreasTab", "Locked Areas", kPanelsX + 600, screen->LockedAreaSetting);

  GameObject* toolObject = GameObject::CreateUI("ToolBar", screenObject);
  Fill(toolObject);
  auto* toolBar = toolObject->AddComponent<LE_ToolBar>();
  screen->ToolBar = toolBar;
  GameObject* toggleObject = GameObject::CreateUI("LabelsToggle", toolObject);
  Place(toggleObject, kPanelsX, -100, 180, 60);
  auto* toggleImage = toggleObject->AddComponent<engine::Image>();
  toggleImage->sprite = "le_button";
  toolBar->visibleToggle = toggleObject->AddComponent<engine::Toggle>();
  toolBar->visibleToggle->targetGraphic = toggleImage;
  GameObject::CreateUI("Label", toggleObject)->AddComponent<engine::Text>()->text = "Labels";
  // As with the tabs, a handle lets a late toggle event pass harmlessly once the tool bar is gone.
  const engine::Handle<LE_ToolBar> heldBar(toolBar);
  toolBar->visibleToggle->onValueChanged.AddListener([heldBar](bool isOn) {
    if (LE_ToolBar* alive = heldBar.get()) alive->OnToggleVisible(isOn);
  });
  GameObject* slash = GameObject::CreateUI("LabelsOff", toolObject);
  Place(slash, kPanelsX + 190, -100, 40, 60);
  auto* slashImage = slash->AddComponent<engine::Image>();
  slashImage->sprite = "le_slash";
  slashImage->raycastTarget = false;
  toolBar->visibleSlashGO = slash;
  Button("DataFolderButton", toolObject, "Data Folder", kPanelsX + 250, -100,
         Call(screen, &LE_ScreenSetting::OnClickOpenPersistentDataPath));

  engine::CanvasGroup* confirmGroup = nullptr;
  // Hangs under the canvas and not under the setting screen, so hiding that screen does not take
  // the question with it. The message panel below does the same.
  GameObject* confirmObject = Panel("SaveConfirmPanel", canvas, &confirmGroup);
  auto* confirm = confirmObject->AddComponent<LE_SaveConfirmPanel>();
  confirm->canvasGroup = confirmGroup;
  // The question, its countdown and the message lie in the free band between the car colours,
  // which end 900 down, and the mechanics row at 1180.
  confirm->messageText = Label("Question", confirmObject, kPanelsX, -960);
  confirm->countdownText = Label("Countdown", confirmObject, kPanelsX, -1010);
  Button("OverrideButton", confirmObject, "Override", kPanelsX + 400, -960, Call(confirm, &LE_SaveConfirmPanel::OnClickOverrideButton));
  GameObject* mark = GameObject::CreateUI("Checkmark", confirmObject);
  Place(mark, kPanelsX + 600, -960, 60, 60);
  auto* markImage = mark->AddComponent<engine::Image>();
  markImage->sprite = "le_check";
  markImage->raycastTarget = false;
  confirm->checkmarkGo = mark;
  ui->saveConfirmPanel = confirm;

  engine::CanvasGroup* messageGroup = nullptr;
  GameObject* messageObject = Panel("MessagePanel", canvas, &messageGroup);
  auto* message = messageObject->AddComponent<LE_MessagePanel>();
  message->canvasGroup = messageGroup;
  message->messageText = Label("Message", messageObject, kPanelsX, -1100);
  ui->messagePanel = message;

  // Comes last because it takes the grid, input, UI and level managers, all of which have to be
  // built by now.
  auto* boot = GameObject::Create("LE_Boot")->AddComponent<LE_Boot>();
  boot->gridManager = grid;
  boot->inputManager = input;
  boot->uiManager = ui;
  boot->levelManager = levels;
}

}  // namespace

// Only ties the name to the builder; no object is created until the scene is loaded. It has to run
// before anything loads "LevelEditor" by name.
void RegisterEditorScenes() {
  engine::SceneManager::RegisterScene("LevelEditor", BuildEditorScene);
  LE_GameManager::RegisterScene();
}

}  // namespace Velmora::LevelEditor
