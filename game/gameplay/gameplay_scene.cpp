/*
 * Builds the playable scene object by object, joins the parts by setting their pointers and
 * callbacks, and then starts them in a fixed order. CreateGameplayScene only creates and wires:
 * the managers' Init calls wait for StartGameplayScene, which awaits them one after another. Both
 * work on the same struct of plain pointers, whose objects belong to the scene and not to the
 * struct. The tap helpers send input through the touchscreen device, and IsBoardBusy tells a
 * caller when the effects of a tap have played out.
 */
#include "game/gameplay/gameplay_scene.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/physics_raycast.hpp"
#include "engine/input/ui_raycast.hpp"
#include "game/gameplay/car.hpp"
#include "game/gameplay/level_screens.hpp"
#include "game/ui/game_header_template.hpp"
#include "game/gameplay/parking_setup.hpp"
#include "game/ui/shipped_vfx.hpp"
#include "kit/data/shipped_config.hpp"
#include "kit/services/analytics_service_initializer.hpp"
#include "kit/services/idle_detector_system.hpp"
#include "kit/ui/banner_room.hpp"
#include "kit/ui/notify_message.hpp"

namespace Velmora::Gameplay {

// Objects are made before those that point to them: the board before the parking area, the camera
// before its controller, the gameplay manager before the level run. Moving a block up would copy a
// pointer that is still null into a later component.
GameplayScene CreateGameplayScene(std::shared_ptr<GamePlayConfig> gamePlayConfig) {
  using engine::GameObject;
  // The one config, given or shipped, is shared by the parking area, the gameplay manager and the
  // game manager, so all three play by the same values.
  if (!gamePlayConfig) gamePlayConfig = ShippedConfig<GamePlayConfig>();
  if (LevelScreens* screens = LevelScreens::Installed())
    screens->RegisterTemplates();
  else
    engine::Log::Error("[GameplayScene] No level screens are installed: levels play and show nothing");
  GameplayScene scene;

  GameObject* services = GameObject::Create("Services");
  // Start-up makes the save manager in the first scene, before this one.
  scene.save = ZIDeroRor::Save::SaveManager::HasInstance()
                   ? ZIDeroRor::Save::SaveManager::Instance()
                   : GameObject::Create("SaveManager", services)->AddComponent<ZIDeroRor::Save::SaveManager>();
  scene.user = GameObject::Create("UserDataManager", services)->AddComponent<ZIDeroRor::Data::UserDataManager>();
  // The header's controller sits on the object CreateGameHeader returns. ConnectTo takes the
  // player record by reference, so scene.user has to exist by then.
  scene.header = UI::Header::CreateGameHeader()->gameObject().GetComponent<UI::Header::GameHeaderController>();
  // What the player record's owner tells the header.
  UI::Header::GameHeaderController::ConnectTo(*scene.user);
  GameObject* analyticsObject = GameObject::Create("Analytics", services);
  scene.analytics = analyticsObject->AddComponent<ZIDeroRor::AnalyticsManager>();
  // Attribution lives on the same object as the analytics manager and is set here, before
  // StartGameplayScene awaits the manager's Init.
  scene.analytics->attribution = ZIDeroRor::QDAttribution::AddShipped(*analyticsObject);
  scene.audio = GameObject::Create("Audio", services)->AddComponent<ZIDeroRor::AudioManager>();
  scene.haptics = GameObject::Create("Haptics", services)->AddComponent<ZIDeroRor::QDHapticsManager>();
  scene.ads = GameObject::Create("Ads", services)->AddComponent<ZIDeroRor::AdsManager>();
  // The idle break: heard by the front end, followed by no advertisement.
  scene.ads->gameObject().AddComponent<ZIDeroRor::AdsBreakIdleDetectorSystem>()->Init();
  scene.ui = GameObject::Create("UIManager")->AddComponent<ZIDeroRor::UI::BaseUIManager>();
  scene.vfx = GameObject::Create("VFXManager")->AddComponent<VFX::VFXManager>();
  // Both VFX assets are in place before StartGameplayScene awaits the effects manager's Init.
  scene.vfx->vfxLibrary = VFX::ShippedVFXLibrary();
  scene.vfx->mergeParticleConfig = VFX::ShippedMergeParticleConfig();

  GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  GameObject* cameraObject = GameObject::Create("Main Camera");
  scene.camera = cameraObject->AddComponent<engine::Camera>();
  scene.camera->isMainCamera = true;
  cameraObject->AddComponent<engine::Physics2DRaycaster>();  // presses on the bonus positions

  // The parking area is built from the board's own parking object and car factory, so the board
  // comes first.
  scene.board = CreateBoard();
  scene.parking = CreateParkingArea(scene.board.parkingArea, scene.board.carFactory);
  scene.parking->gameplayConfig = gamePlayConfig;
  scene.parking->mainCamera = scene.camera;

  GameObject* gameplayObject = GameObject::Create("GameplayManager");
  // CreateDefaultGameplay returns a raw pointer; the shared_ptr takes ownership of it, and the
  // scene struct keeps a reference.
  scene.inputAsset = std::shared_ptr<engine::InputActionAsset>(engine::InputActionAsset::CreateDefaultGameplay());
  scene.input = gameplayObject->AddComponent<InputManager>();
  scene.input->gameplayInput = scene.inputAsset;
  scene.input->gameCamera = scene.camera;
  // The fit moves the object it is on: the camera's.
  scene.cameraController = cameraObject->AddComponent<CameraController>();
  scene.cameraController->mainCamera = scene.camera;
  scene.cameraController->gridManager = scene.board.grid;
  scene.cameraController->parkingSlotManager = scene.parking;

  scene.gameplay = gameplayObject->AddComponent<GameplayManager>();
  scene.gameplay->gamePlayConfig = gamePlayConfig;
  scene.gameplay->gridManager = scene.board.grid;
  scene.gameplay->parkingSlotManager = scene.parking;
  scene.gameplay->inputManager = scene.input;
  scene.gameplay->cameraController = scene.cameraController;

  scene.game = GameObject::Create("GameManager")->AddComponent<GameManager>();
  scene.game->gamePlayConfig = gamePlayConfig;
  scene.game->gameplayManager = scene.gameplay;
  // The banner follows the level run; the "No ads available!" toast is the UI's.
  scene.ads->ConnectGameEvents(*scene.game, scene.game->OnEnterGame, scene.game->OnLeaveGame);
  // The lambda stays in the ads manager and may be called after the UI manager is gone. It
  // therefore holds a handle, and a toast asked for then is dropped. Forget lets the toast run
  // without anyone awaiting it.
  scene.ads->showNotify = [ui = engine::Handle<ZIDeroRor::UI::BaseUIManager>(scene.ui)](const std::string& text) {
    if (ui) ui->ShowNotify<ZIDeroRor::UI::NotifyMessage>(text).Forget();
  };
  // The banner's height in UI units, and the strip that keeps room for it.
  engine::GameObject& canvas = scene.ui->MyCanvas()->gameObject();
  scene.ads->uiRoot = engine::Handle<engine::GameObject>(&canvas);
  scene.bannerStrip = ZIDeroRor::UI::BannerAdContainer::Create(&canvas);
  // Over the screens (a level's, where the banner shows), under the popups.
  scene.ui->PlaceOver(ZIDeroRor::UI::UIType::Screen, scene.bannerStrip->gameObject());
  scene.ui->bannerAdContainer = scene.bannerStrip;
  scene.bannerStrip->ConnectGameEvents(*scene.game, scene.game->OnEnterGame, scene.game->OnLeaveGame);
  // Captures nothing and looks the ads manager up on each call, so it stays valid when the scene
  // is replaced and answers 0 while there is no manager.
  ZIDeroRor::UI::BannerRoom::LoadedBannerHeight = [] {
    return ZIDeroRor::AdsManager::HasInstance() ? ZIDeroRor::AdsManager::Instance()->GetBannerAdHeightInPixels() : 0.0f;
  };
  // The home screen has a second condition: even a loaded banner counts as height 0 there unless
  // the ads manager says it shows banners on that screen.
  ZIDeroRor::UI::BannerRoom::HomeScreenBannerHeight = [] {
    const auto* ads = ZIDeroRor::AdsManager::HasInstance() ? ZIDeroRor::AdsManager::Instance() : nullptr;
    return ads != nullptr && ads->IsShowBannerAdsInHomeScreen() ? ads->GetBannerAdHeightInPixels() : 0.0f;
  };
  return scene;
}

// Taken by value: the coroutine's own copy of the pointers lives across its suspensions, so the
// caller's struct may go away while start-up still runs. The objects pointed to must live until it
// finishes.
engine::Task<void> StartGameplayScene(GameplayScene scene) {
  co_await AnalyticsServiceInitializer::Init();
  co_await scene.analytics->Init();
  co_await scene.save->Init();
  co_await scene.user->Init();
  co_await scene.ads->Init();
  co_await scene.audio->Init();
  co_await scene.haptics->Init();
  co_await scene.vfx->Init();
  co_await scene.header->Init();
  co_await UI::Header::GameHeaderView::Instance()->Init();
  co_await scene.game->Init();
}

namespace {

// Goes through the scene camera, so the camera must already be fitted to the level for the point
// to land right. Without a touchscreen or a camera nothing is pressed.
void TapWorldPoint(const GameplayScene& scene, engine::Vector3 world) {
  engine::Touchscreen* touch = engine::Touchscreen::current();
  if (touch == nullptr || scene.camera == nullptr) return;
  const engine::Vector3 screen = scene.camera->WorldToScreenPoint(world);
  touch->Press({screen.x, screen.y});
  touch->Release();
}

}  // namespace

// A cell's centre lies on its whole coordinates, so cell (3, 2) is pressed at world (3, 2, 0).
void TapCell(const GameplayScene& scene, CellPosition cell) {
  TapWorldPoint(scene, {static_cast<float>(cell.X), static_cast<float>(cell.Y), 0});
}

// True means the tap was sent, not that a car answered it: an empty bonus position, or one under
// blocking UI, still gives true.
bool TapBonusPosition(const GameplayScene& scene, int index) {
  if (scene.parking == nullptr || index < 0 || index >= static_cast<int>(scene.parking->parkingSlots.size()))
    return false;
  const ParkingSlot* slot = scene.parking->parkingSlots[static_cast<std::size_t>(index)];
  if (slot == nullptr || slot->bonus == nullptr) return false;
  TapWorldPoint(scene, slot->bonus->transform().position());
  return true;
}

// Meant to be polled between frames. It checks the booster, the parking area's running tasks, the
// cars and finally the mechanics' animations. With no parking area it answers false at once; with
// one, the board's grid must be set too.
bool IsBoardBusy(const GameplayScene& scene) {
  ParkingSlotManager* parking = scene.parking;
  if (parking == nullptr) return false;
  if (scene.gameplay != nullptr && scene.gameplay->IsBoosterRunning()) return true;
  if (!parking->GetCurrentInsertTasks().empty() || !parking->GetCurrentShiftTasks().empty() ||
      !parking->GetCurrentMergeTasks().empty() || !parking->GetCurrentBonusTasks().empty())
    return true;
  // The two places have different rest states: a parked car is at rest only when Settled, while a
  // car on the board is at rest when it is not Moving and could be moved now.
  for (const Car* car : parking->GetCarsInParkingSlot())
    if (car->State != CarState::Settled) return true;
  for (const Car* car : scene.board.grid->GetActiveCars())
    if (car->State == CarState::Moving || !car->CanMoveCarNow()) return true;  // held still while it animates
  return scene.board.mechanicPool != nullptr && scene.board.mechanicPool->RunningAnimations() > 0;
}

}  // namespace Velmora::Gameplay
