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
#include "tools/editor/le_game_manager.hpp"
#include "tools/editor/le_grid_manager.hpp"
#include "tools/editor/le_level_folder.hpp"
#include "tools/editor/le_level_helper.hpp"
#include "tools/editor/le_main_setting.hpp"
#include "tools/editor/le_tool_bar.hpp"
#include "tools/editor/le_ui_manager.hpp"

namespace Velmora::LevelEditor {

namespace {

using engine::GameObject;

constexpr int kScreenWidth = 3000;
constexpr int kScreenHeight = 1200;
constexpr float kPanelsX = 1700;  // right of the widest grid the main panel accepts

engine::RectTransform* Place(GameObject* object, float x, float y, float width, float height) {
  engine::RectTransform* rect = object->rectTransform();
  rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
  rect->sizeDelta = {width, height};
  rect->anchoredPosition = {x, y};
  return rect;
}

void Fill(GameObject* object) {
  engine::RectTransform* rect = object->rectTransform();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
}

GameObject* RootCanvas(const char* name, int order) {
  GameObject* object = GameObject::CreateUI(name);
  Fill(object);
  object->AddComponent<engine::Canvas>()->sortingOrder = order;
  object->AddComponent<engine::GraphicRaycaster>();
  return object;
}

GameObject* Panel(const char* name, GameObject* parent, engine::CanvasGroup** group) {
  GameObject* object = GameObject::CreateUI(name, parent);
  Fill(object);
  *group = object->AddComponent<engine::CanvasGroup>();
  return object;
}

engine::Text* Label(const char* name, GameObject* parent, float x, float y, const std::string& text = {}) {
  GameObject* object = GameObject::CreateUI(name, parent);
  Place(object, x, y, 300, 40);
  auto* label = object->AddComponent<engine::Text>();
  label->text = text;
  return label;
}

engine::Button* Button(const char* name, GameObject* parent, const char* label, float x, float y,
                       std::function<void()> click, float width = 180) {
  GameObject* object = GameObject::CreateUI(name, parent);
  Place(object, x, y, width, 60);
  auto* image = object->AddComponent<engine::Image>();
  image->sprite = "le_button";
  auto* button = object->AddComponent<engine::Button>();
  button->targetGraphic = image;
  if (*label != '\0') GameObject::CreateUI("Label", object)->AddComponent<engine::Text>()->text = label;
  button->onClick.AddListener(std::move(click));
  return button;
}

template <typename T>
std::function<void()> Call(T* owner, void (T::*operation)()) {
  engine::Handle<T> held(owner);
  return [held, operation] {
    if (T* alive = held.get()) (alive->*operation)();
  };
}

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
  GameObject* highlight = GameObject::CreateUI("DifficultyHighlight", difficulties);
  main->difficultyHighlightRect = Place(highlight, 0, 0, 185, 60);
  GameObject* icon = GameObject::CreateUI("SaveIcon", panel);
  Place(icon, kPanelsX + 400, -180, 60, 60);
  main->saveIcon = icon->AddComponent<engine::Image>();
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
  folder->scrollerController = rows->AddComponent<LE_LevelFolderScrollerController>();
  folder->scrollerController->content = rows;
  return folder;
}

GameObject* Column(const char* name, GameObject* parent, float x) {
  GameObject* column = GameObject::CreateUI(name, parent);
  Place(column, x, -180, 380, 560);
  column->AddComponent<engine::VerticalLayoutGroup>()->spacing = 4;
  return column;
}

LE_LevelHelper* BuildLevelHelper(GameObject* screen) {
  engine::CanvasGroup* group = nullptr;
  GameObject* panel = Panel("LevelHelper", screen, &group);
  auto* helper = panel->AddComponent<LE_LevelHelper>();
  helper->canvasGroup = group;
  helper->carInfoHolder = Column("Cars", panel, kPanelsX);
  helper->keyInfoHolder = Column("Keys", panel, kPanelsX + 400);
  helper->reportHolder = Column("Report", panel, kPanelsX + 800);
  return helper;
}

LE_CellSetting* BuildCellSetting(GameObject* screen) {
  engine::CanvasGroup* group = nullptr;
  GameObject* panel = Panel("CellSetting", screen, &group);
  auto* setting = panel->AddComponent<LE_CellSetting>();
  setting->canvasGroup = group;
  setting->cellLibrary = LE_CellLibrary::Default();
  setting->cellInfoText = Label("CellInfo", panel, kPanelsX, -760);
  GameObject* colors = GameObject::CreateUI("CarColors", panel);
  Fill(colors);
  float x = kPanelsX;
  for (const LE_ContentColorInfo& info : setting->carConfig->ColorConfigs) {
    const std::string name = "Color" + std::string(engine::json::EnumName(info.Color));
    const engine::Handle<LE_CellSetting> held(setting);
    const ContentColor color = info.Color;
    engine::Button* button = Button(name.c_str(), colors, "", x, -840, [held, color] {
      if (LE_CellSetting* alive = held.get()) alive->OnClickCarColor(color);
    }, 100);
    static_cast<engine::Image*>(button->targetGraphic.get())->sprite = info.DisplaySprite;
    x += 110;
  }
  setting->carColors = colors;
  return setting;
}

// A tab header over its page: the page shows and hides with the tab.
void AddTab(ZIDeroRor::UI::TabSystem* tabs, GameObject* bar, const char* name, const char* label, float x,
            LE_BaseUIElement* page) {
  engine::Button* button = Button(name, bar, label, x, -20, [] {});
  auto* header = button->gameObject().AddComponent<ZIDeroRor::UI::UITabHeader>();
  auto* content = page->gameObject().AddComponent<ZIDeroRor::UI::UITabContent>();
  const engine::Handle<LE_BaseUIElement> held(page);
  content->OnShow.Add(std::function<void()>([held] {
    if (LE_BaseUIElement* alive = held.get()) alive->Show();
  }));
  content->OnHide.Add(std::function<void()>([held] {
    if (LE_BaseUIElement* alive = held.get()) alive->Hide();
  }));
  tabs->tabs.push_back({header, content});
}

void BuildEditorScene() {
  engine::Screen::SetResolution(kScreenWidth, kScreenHeight);
  // The grid, left.
  GameObject* gridCanvas = RootCanvas("LevelGrid", 0);
  GameObject* holder = GameObject::CreateUI("LevelHolder", gridCanvas);
  Place(holder, 40, -40, 960, 960);
  auto* grid = GameObject::Create("LE_GridManager")->AddComponent<LE_GridManager>();
  grid->levelHolder = holder;
  grid->gridLayoutGroup = holder->AddComponent<engine::GridLayoutGroup>();
  grid->cellLibrary = LE_CellLibrary::Default();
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
  screen->LevelHelper = BuildLevelHelper(screenObject);
  screen->CellSetting = BuildCellSetting(screenObject);

  GameObject* bar = GameObject::CreateUI("OptionBar", screenObject);
  Fill(bar);
  screen->OptionBar = bar->AddComponent<LE_OptionBar>();
  auto* tabs = bar->AddComponent<ZIDeroRor::UI::TabSystem>();
  screen->OptionBar->tabSystem = tabs;
  AddTab(tabs, bar, "MainTab", "Main", kPanelsX, screen->MainSetting);
  AddTab(tabs, bar, "LevelsTab", "Levels", kPanelsX + 200, screen->LevelFolder);
  AddTab(tabs, bar, "AnalyserTab", "Analyser", kPanelsX + 400, screen->LevelHelper);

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
  GameObject* confirmObject = Panel("SaveConfirmPanel", canvas, &confirmGroup);
  auto* confirm = confirmObject->AddComponent<LE_SaveConfirmPanel>();
  confirm->canvasGroup = confirmGroup;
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

  auto* boot = GameObject::Create("LE_Boot")->AddComponent<LE_Boot>();
  boot->gridManager = grid;
  boot->inputManager = input;
  boot->uiManager = ui;
  boot->levelManager = levels;
}

}  // namespace

void RegisterEditorScenes() {
  engine::SceneManager::RegisterScene("LevelEditor", BuildEditorScene);
  LE_GameManager::RegisterScene();
}

}  // namespace Velmora::LevelEditor
