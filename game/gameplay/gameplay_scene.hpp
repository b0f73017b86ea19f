#pragma once
// The gameplay scene as start-up builds it: the board and its parking area,
// gameplay input, the UI event system and the camera (the camera controller
// moves it; its raycaster finds the bonus positions' colliders), the gameplay
// manager and the level run, and the services the level run calls (UI, player
// record and its save manager, header, analytics, audio, haptics, ads, the
// board's pooled effects), with the app's popup templates registered. The
// features (the profile among them) hear the level run's events and are the
// app's to add. Everything belongs to the active scene. Tests, the command line and benchmarks all play levels
// through it.

#include <memory>

#include "engine/input/camera.hpp"
#include "engine/input/input_action.hpp"
#include "game/level/cell_position.hpp"
#include "engine/tasks/task.hpp"
#include "game/gameplay/board_setup.hpp"
#include "game/gameplay/camera_controller.hpp"
#include "game/gameplay/game_manager.hpp"
#include "game/gameplay/gameplay_manager.hpp"
#include "game/gameplay/input_manager.hpp"
#include "game/gameplay/parking_slot_manager.hpp"
#include "game/level/gameplay_config.hpp"
#include "game/ui/game_header_controller.hpp"
#include "game/ui/vfx_manager.hpp"
#include "kit/data/save_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/ads_manager.hpp"
#include "kit/services/analytics_manager.hpp"
#include "kit/services/audio_manager.hpp"
#include "kit/services/qd_haptics_manager.hpp"
#include "kit/ui/banner_ad_container.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::Gameplay {

struct GameplayScene {
  Board board;
  ParkingSlotManager* parking = nullptr;
  InputManager* input = nullptr;
  CameraController* cameraController = nullptr;
  engine::Camera* camera = nullptr;
  GameplayManager* gameplay = nullptr;
  GameManager* game = nullptr;
  ZIDeroRor::UI::BaseUIManager* ui = nullptr;
  ZIDeroRor::UI::BannerAdContainer* bannerStrip = nullptr;
  ZIDeroRor::Save::SaveManager* save = nullptr;
  ZIDeroRor::Data::UserDataManager* user = nullptr;
  UI::Header::GameHeaderController* header = nullptr;
  ZIDeroRor::AnalyticsManager* analytics = nullptr;
  ZIDeroRor::AudioManager* audio = nullptr;
  ZIDeroRor::QDHapticsManager* haptics = nullptr;
  ZIDeroRor::AdsManager* ads = nullptr;
  VFX::VFXManager* vfx = nullptr;
  std::shared_ptr<engine::InputActionAsset> inputAsset;
};

// Not yet started: await StartGameplayScene.
GameplayScene CreateGameplayScene(std::shared_ptr<GamePlayConfig> gamePlayConfig = nullptr);

// The start-up steps the level run needs, in start-up order: the save
// manager, the player record, then the level run (with the gameplay).
engine::Task<void> StartGameplayScene(GameplayScene scene);

// A finger's tap on the cell: pressed and released at its screen point, seen
// by the next frame's input (so the UI blocker and the rules of a tap apply).
void TapCell(const GameplayScene& scene, CellPosition cell);

// A finger's tap on bonus position `index` (0 to 6, the slot it belongs to),
// the same way; false when there is no such position.
bool TapBonusPosition(const GameplayScene& scene, int index);

// Whether a car is still driving, sliding, parking or merging, or the board
// still animates (a tunnel's car arriving, a box breaking, a key or a
// propeller in flight, a shuffle or a magnet merge).
bool IsBoardBusy(const GameplayScene& scene);

}  // namespace Velmora::Gameplay
