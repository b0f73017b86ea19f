/*
 * Builds the app's two scenes in code. CreateFirstScene makes the services, the loading screen and
 * the Boot object that is handed that screen. RegisterGamePlayScene files BuildGamePlayScene under
 * Boot's scene name, and that builder makes the gameplay parts, the menu bar and then the feature
 * managers. The parts are kept in a component of the scene, where LoadedGameplayScene finds them.
 */
#include "game/app/app_scenes.hpp"

#include <optional>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/world.hpp"
#include "engine/time/application.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphics.hpp"
#include "game/app/app_level_screens.hpp"
#include "game/app/event_flow_manager.hpp"
#include "game/app/feature_list.hpp"
#include "game/app/native_rating.hpp"
#include "game/app/remote_config_targets.hpp"
#include "game/app/reward_flights.hpp"
#include "game/features/events/event_controller.hpp"
#include "game/gameplay/game_manager.hpp"
#include "game/tutorials/tutorial_system.hpp"
#include "kit/core/game_updater.hpp"
#include "kit/data/save_manager.hpp"
#include "kit/data/shipped_config.hpp"
#include "kit/services/qd_cloud_data_manager.hpp"
#include "kit/services/qd_remote_config.hpp"
#include "kit/services/remote_config_key.hpp"
#include "kit/services/remote_config_manager.hpp"
#include "kit/services/shop_manager.hpp"
#include "kit/ui/menu_bar.hpp"
#include "kit/ui/shop_menu_bar_item.hpp"

namespace Velmora::App {

namespace {

// Keeps the gameplay scene's parts as built, for front ends; it goes with
// the scene.
class GameplaySceneHolder : public engine::Component {
 public:
  Gameplay::GameplayScene scene;
};

using engine::GameObject;
using ZIDeroRor::UI::MenuBar;
using ZIDeroRor::UI::MenuBarItem;
using ZIDeroRor::UI::ScrollScreenType;

// The bar of tabs under the strip: shop, collection, home, ranks.
MenuBar* CreateMenuBar(GameObject* parent) {
  // The width is read once, while the bar is built, and the panel and tabs are sized from it.
  const float width = static_cast<float>(engine::Screen::width);
  GameObject* object = GameObject::CreateUI("MenuBar", parent);
  engine::RectTransform* rect = object->rectTransform();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 0};
  rect->pivot = {0.5f, 0};
  rect->sizeDelta = {0, 200};
  auto* bar = object->AddComponent<MenuBar>();
  bar->canvasGroup = object->AddComponent<engine::CanvasGroup>();
  bar->menuBarPanel = GameObject::CreateUI("Panel", object)->rectTransform();
  bar->menuBarPanel->sizeDelta = {width, 150};
  bar->selectedPanel = GameObject::CreateUI("Selected", object)->rectTransform();
  const char* labels[] = {"Shop", "Collection", "Home", "Ranks"};
  for (int i = 0; i < 4; ++i) {
    GameObject* tab = GameObject::CreateUI(std::string(labels[i]) + "Tab", object);
    // Centres four tabs of equal width around the middle of the bar. At a width of 1080 they stand
    // at -405, -135, 135 and 405, each 270 wide; the 75 is half the tab height, so they rest on
    // the bar's bottom edge.
    tab->transform().localPosition = {width * (-0.375f + 0.25f * static_cast<float>(i)), 75, 0};
    tab->rectTransform()->sizeDelta = {width / 4, 150};
    // The first tab must be a ShopMenuBarItem, because the cast that attaches the free pack's
    // badge below relies on it.
    MenuBarItem* item = i == 0 ? tab->AddComponent<ShopMenuBarItem>() : tab->AddComponent<MenuBarItem>();
    // The loop index becomes the screen type, so the labels must stay in the order of the
    // ScrollScreenType values.
    item->scrollScreenType = static_cast<ScrollScreenType>(i);
    item->button = tab->AddComponent<engine::Button>();
    auto* image = tab->AddComponent<engine::Image>();
    image->sprite = "tab";
    item->button->targetGraphic = image;
    item->iconRect = GameObject::CreateUI("Icon", tab)->rectTransform();
    item->itemBg = GameObject::CreateUI("Bg", tab)->rectTransform();
    GameObject* label = GameObject::CreateUI("Label", tab);
    item->textCanvasGroup = label->AddComponent<engine::CanvasGroup>();
    label->AddComponent<engine::Text>()->text = labels[i];
    // Only Collection and Ranks get a lock; the other two tabs leave lockImg as it was.
    if (i == 1 || i == 3) {
      // The badge reads as the tab's label while the feature is locked.
      item->lockImg = GameObject::CreateUI("Lock", tab);
      auto* badge = item->lockImg->AddComponent<engine::Image>();
      badge->sprite = "lock";
      // Keeps the badge from catching taps meant for the tab beneath it.
      badge->raycastTarget = false;
      item->lockImg->AddComponent<engine::Text>()->text = "Locked";
    }
    // The order of insertion counts: the badge and the click handlers below address the tabs by
    // index.
    bar->menuBarItems.push_back(item);
  }
  // The free pack's badge, over the shop tab rather than under its button.
  GameObject* badge = GameObject::CreateUI("FreePackBadge", object);
  auto* badgeImage = badge->AddComponent<engine::Image>();
  badgeImage->sprite = "badge_free";
  badgeImage->raycastTarget = false;
  // Starts hidden; the shop tab receives it as notifyGO.
  badge->SetActive(false);
  static_cast<ShopMenuBarItem*>(bar->menuBarItems[0])->notifyGO = badge;
  // The listeners hold the bar by plain pointer. The buttons are children of the bar's own object,
  // so they belong to the same tree as what they point to.
  bar->menuBarItems[0]->button->onClick.AddListener([bar] { bar->OnClickShop(); });
  bar->menuBarItems[1]->button->onClick.AddListener([bar] { bar->OnClickCollection(); });
  bar->menuBarItems[2]->button->onClick.AddListener([bar] { bar->OnClickHome(); });
  bar->menuBarItems[3]->button->onClick.AddListener([bar] { bar->OnClickLeaderBoard(); });
  return bar;
}

// Gives each manager an object of its own under the parent, named for finding it in the hierarchy.
template <typename T>
T* AddManager(GameObject* parent, const char* name) {
  return GameObject::Create(name, parent)->AddComponent<T>();
}

// Runs in a fixed order: level screens, gameplay parts, menu bar, features, events, and then the
// managers that work on top of them.
void BuildGamePlayScene() {
  InstallLevelScreens();
  Gameplay::GameplayScene scene = Gameplay::CreateGameplayScene();
  scene.ui->menuBar = CreateMenuBar(&scene.ui->MyCanvas()->gameObject());
  // Over the strip of main screens, under every screen, popup and toast.
  scene.ui->PlaceOver(ZIDeroRor::UI::UIType::ScrollScreen, scene.ui->menuBar->gameObject());
  // Copied out before the scene is moved into its holder on the next line; the local scene must
  // not be read after that. NativeRating receives this pointer at the end and so shares the game
  // manager's instance.
  const std::shared_ptr<Gameplay::GamePlayConfig> gamePlayConfig = scene.game->gamePlayConfig;
  GameObject::Create("GameplayScene")->AddComponent<GameplaySceneHolder>()->scene = std::move(scene);
  GameObject* features = GameObject::Create("Features");
  Features::FeatureSetup setup{features};
  // All the feature managers are created before ConnectFeatures runs, so that connecting can count
  // on both ends being there.
  CreateFeatureManagers(setup);
  ConnectFeatures();
  // The hook looks up the game manager each time it is called and captures nothing. Without a game
  // manager the answer is false, so the shop treats the game as not lost.
  if (ShopManager::HasInstance())
    ShopManager::Instance()->gameHooks.isGameLose = [] {
      return Gameplay::GameManager::HasInstance() && Gameplay::GameManager::Instance()->IsGameLose();
    };
  auto* events = AddManager<Features::Events::EventController>(features, "EventController");
  // Each feature adds its own events to the controller's list. This happens before
  // EventFlowManager is created, so the list is already filled by then.
  for (Features::Feature* feature : FeatureList()) feature->AddEvents(events->events);
  AddManager<EventFlow::EventFlowManager>(features, "EventFlowManager");
  CreateRewardFlights(features);
  AddManager<::Velmora::Tutorials::TutorialSystem>(features, "TutorialSystem");
  AddManager<ZIDeroRor::NativeRating::NativeRating>(features, "NativeRating")->GamePlayConfig = gamePlayConfig;
}

// Has its own canvas and is built without the UI manager, which comes only with the gameplay
// scene.
ScreenLoading* CreateLoadingScreen() {
  GameObject* object = GameObject::CreateUI("ScreenLoading");
  object->rectTransform()->sizeDelta = {static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)};
  object->AddComponent<engine::Canvas>()->sortingOrder = 100;  // over every layer of the UI manager
  auto* screen = object->AddComponent<ScreenLoading>();
  screen->canvasGroup = object->AddComponent<engine::CanvasGroup>();
  screen->loadingText = GameObject::CreateUI("LoadingText", object)->AddComponent<engine::Text>();
  GameObject* bar = GameObject::CreateUI("ProgressBar", object);
  screen->progressBarLoading = bar->AddComponent<ZIDeroRor::UI::UIProgressBar>();
  screen->progressBarLoading->fillRect = GameObject::CreateUI("Fill", bar)->rectTransform();
  screen->progressBarLoading->fillMaxWidth = 800;
  // Set last, once the fill and its full width of 800 are in place, so the bar starts empty.
  screen->progressBarLoading->SetProgress(0);
  return screen;
}

}  // namespace

// Only files the builder under the name; nothing is built here. It has to be called before that
// scene is loaded.
void RegisterGamePlayScene() { engine::SceneManager::RegisterScene(Boot::kGamePlayScene, BuildGamePlayScene); }

// Services are created first and Boot last, so the objects it depends on already exist. The caller
// gets the Boot component, with its loading screen set.
Boot* CreateFirstScene() {
  GameObject* services = GameObject::Create("Services");
  GameObject::Create("GameUpdater", services)->AddComponent<GameUpdater>(1.0f);
  GameObject::Create("SaveManager", services)->AddComponent<ZIDeroRor::Save::SaveManager>();
  GameObject::Create("RemoteConfigManager", services)->AddComponent<RemoteConfigManager>();
  // The loader gets its targets as soon as it is created, before there is a Boot object to start
  // anything.
  SetRemoteConfigTargets(*GameObject::Create("QDRemoteConfig", services)->AddComponent<QDRemoteConfig>());
  auto* cloud = GameObject::Create("QDCloudDataManager", services)->AddComponent<QDCloudDataManager>();
  cloud->cloudConfig = ShippedConfig<QDCloudLevelConfig>();  // the instance the remote loader overwrites
  ScreenLoading* loading = CreateLoadingScreen();
  GameObject* object = GameObject::Create("Boot");
  Boot* boot = object->AddComponent<Boot>();
  boot->screenLoading = loading;
  return boot;
}

// Null when no gameplay scene is loaded. The pointer leads into the holder component, so it is
// good only as long as that scene lives; look it up again after a scene change.
const Gameplay::GameplayScene* LoadedGameplayScene() {
  const GameplaySceneHolder* holder = engine::Find<GameplaySceneHolder>();
  return holder != nullptr ? &holder->scene : nullptr;
}

}  // namespace Velmora::App
