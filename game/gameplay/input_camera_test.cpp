/*
 * Drives the tap input and the camera fit through whole engine frames on a test board. A touch or
 * click is pressed on a simulated device, frames are stepped, and the world positions that reach
 * the static click event are collected and compared. The camera tests build a level of a given
 * size, wait for the fit to complete and check position, orthographic size and frame count. Both
 * groups share the global screen resolution, which the expected numbers depend on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/ui_raycast.hpp"
#include "engine/time/application.hpp"
#include "game/gameplay/board_test_support.hpp"
#include "game/gameplay/camera_controller.hpp"
#include "game/gameplay/input_manager.hpp"
#include "game/gameplay/parking_setup.hpp"

namespace Velmora::Gameplay::Testing {
namespace {

using engine::Vector2;
using engine::Vector3;

class ScreenFixture : public BoardFixture {
 protected:
  // The resolution is global state: it is set before any camera exists and put back in the
  // destructor, because a test may change it and the next one counts on 1080 by 1920.
  ScreenFixture() { engine::Screen::SetResolution(1080, 1920); }
  ~ScreenFixture() override { engine::Screen::SetResolution(1080, 1920); }
};

class InputFixture : public ScreenFixture {
 protected:
  InputManager* input = nullptr;
  engine::Camera* camera = nullptr;
  std::vector<Vector3> taps;
  MulticastEvent<Vector3>::HandlerId tapHandler = 0;

  void SetUp() override {
    ScreenFixture::SetUp();
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->transform().SetPosition({2, 1, -10});
    camera = cameraObject->AddComponent<engine::Camera>();
    camera->isMainCamera = true;
    camera->orthographicSize = 9;
    input = engine::GameObject::Create("Input")->AddComponent<InputManager>();
    input->gameplayInput = engine::InputActionAsset::CreateDefaultGameplay();
    Initialize();
    input->SetActiveGameInput(true);
    // The event is static and outlives the fixture, while the handler captures this, so TearDown
    // has to remove it by its id.
    tapHandler = InputManager::OnClickPosition.Add([this](Vector3 at) { taps.push_back(at); });
  }
  void TearDown() override { InputManager::OnClickPosition.Remove(tapHandler); }

  void Initialize() {
    engine::Task<void> init = input->InitializeAsync();
    ASSERT_TRUE(engine.RunUntil([&] { return init.IsCompleted(); }, 1));
  }
  // Press and release each get a frame of their own, so a second Touch starts as a new press.
  void Touch(Vector2 screen) {
    engine::Touchscreen::current()->Press(screen);
    Step();
    engine::Touchscreen::current()->Release();
    Step();
  }
  // A UI panel over the lower quarter of the screen.
  void AddBottomPanel() {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* canvas = engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::GraphicRaycaster>();
    auto* panel = engine::GameObject::CreateUI("Panel", canvas);
    engine::RectTransform& rect = *panel->rectTransform();
    // Anchors and pivot in the bottom left corner make sizeDelta the plain size in pixels: 480 of
    // 1920 rows, so y = 100 is on the panel and y = 1500 is above it.
    rect.anchorMin = rect.anchorMax = rect.pivot = Vector2{0, 0};
    rect.sizeDelta = {1080, 480};
    panel->AddComponent<engine::Graphic>();
  }
};

TEST_F(InputFixture, ATapBecomesAWorldPositionOnTheBoard) {
  Touch({540, 960});
  Touch({0, 0});
  ASSERT_EQ(taps.size(), 2u);
  EXPECT_EQ(taps[0], (Vector3{2, 1, 0}));
  // The screen corner lies half a view from the camera: 9 down, and 9 * 0.5625 = 5.0625 left,
  // which gives (-3.0625, -8).
  EXPECT_NEAR(taps[1].x, 2 - 9 * 1080.0f / 1920, 1e-4);
  EXPECT_NEAR(taps[1].y, 1 - 9, 1e-4);
  EXPECT_EQ(taps[1].z, 0);
}

TEST_F(InputFixture, TapsOverUiAndTapsWhileGameplayInputIsOffNeverReachTheBoard) {
  AddBottomPanel();
  Touch({540, 100});
  EXPECT_TRUE(taps.empty()) << "over the panel";
  Touch({540, 1500});
  EXPECT_EQ(taps.size(), 1u);

  // The same point was accepted just before, so only the switch can keep the count at 1.
  input->SetActiveGameInput(false);
  Touch({540, 1500});
  EXPECT_EQ(taps.size(), 1u);
}

TEST_F(InputFixture, AMouseClickWorksLikeATouch) {
  engine::InputSystem::RemoveDevice<engine::Touchscreen>();
  engine::Mouse::current()->PressLeft({540, 960});
  Step();
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_EQ(taps[0], (Vector3{2, 1, 0}));
}

TEST_F(InputFixture, AnAssetWithoutTheGameplayMapIsLoggedAndTakesNoTaps) {
  auto* other = engine::GameObject::Create("Input2")->AddComponent<InputManager>();
  other->gameplayInput = std::make_shared<engine::InputActionAsset>();
  engine::Task<void> init = other->InitializeAsync();
  EXPECT_TRUE(init.IsCompleted());
  EXPECT_TRUE(log.Contains("Gameplay action map not found in InputActionAsset."));
  // Nothing is checked after this call: it only has to return although no action map was found.
  other->SetActiveGameInput(true);
}

class CameraFixture : public ScreenFixture {
 protected:
  CameraController* controller = nullptr;
  engine::Camera* camera = nullptr;
  ParkingSlotManager* parking = nullptr;

  void SetUp() override {
    ScreenFixture::SetUp();
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->transform().SetPosition({0, 0, -10});
    camera = cameraObject->AddComponent<engine::Camera>();
    controller = cameraObject->AddComponent<CameraController>();
    parking = CreateParkingArea(board.parkingArea, board.carFactory);
    controller->mainCamera = camera;
    controller->gridManager = &grid();
    controller->parkingSlotManager = parking;
  }
  // Fits the camera to a level of that size; returns the frames it took.
  int Fit(int width, int height, bool build = true) {
    std::vector<std::string> rows(static_cast<std::size_t>(height), std::string());
    for (auto& row : rows)
      for (int x = 0; x < width; ++x) row += ". ";
    // Without build the level is only data and the grid gets no cells from it.
    auto level = build ? Build(rows) : LevelFromRows(rows);
    const auto start = engine::Time::frameCount();
    engine::Task<void> fit = controller->UpdateCameraPosition(level);
    EXPECT_TRUE(engine.RunUntil([&] { return fit.IsCompleted(); }, 2));
    return static_cast<int>(engine::Time::frameCount() - start);
  }
};

// Height: 8 - 1 + 3 + 8 = 18, half is 9. Width: max(7, 5) + 2 = 9, over 2 * 0.5625 gives 8, so
// height wins. The centre is x = (5 - 1) / 2 = 2, and y = 1 is midway between 10 and -8.
TEST_F(CameraFixture, TheWorkedExampleFitsAFiveByEightLevelAtSizeNine) {
  Fit(5, 8);
  EXPECT_EQ(controller->transform().position(), (Vector3{2, 1, -10}));
  EXPECT_FLOAT_EQ(camera->orthographicSize, 9);
}

// Each row's losing fit is clearly smaller: 10 against 7, about 12.44 against 8, and 15 against
// about 2.53.
TEST_F(CameraFixture, TheLargerOfTheWidthAndHeightFitsWins) {
  struct Case {
    const char* name;
    int screenW, screenH, width, height;
    float size;
  };
  // top - bottom = H - 1 + 3 + 8; width needed = max(7, W) + 2.
  const Case cases[] = {
      {"a narrow level fits the parking sprite's width", 1080, 2400, 3, 4, 9 / (2 * 1080.0f / 2400)},
      {"a wide level on a tall phone fits its own width", 1080, 1920, 12, 6, 14 / (2 * 1080.0f / 1920)},
      {"a tall level on a wide screen fits its height", 1920, 1080, 5, 20, (20 - 1 + 3 + 8) / 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Screen::SetResolution(c.screenW, c.screenH);
    grid().Clear();
    Fit(c.width, c.height);
    EXPECT_NEAR(camera->orthographicSize, c.size, 1e-4);
    EXPECT_NEAR(controller->transform().position().x, (c.width - 1) / 2.0f, 1e-5);
  }
}

TEST_F(CameraFixture, TheCameraIsFittedAfterThirtyThreeFramesWhenNoCellAppears) {
  // This has to run before the built level, whose cells would stay in the grid and end the wait
  // early.
  EXPECT_EQ(Fit(5, 8, false), 33);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 9);
  EXPECT_LE(Fit(5, 8), 4) << "cells are there: three frames and the fit";
}

TEST_F(CameraFixture, AMissingReferenceIsLoggedAndLeavesTheCamera) {
  controller->parkingSlotManager = nullptr;
  // A size the fit would not give (5 by 8 needs 9), so finding 5 afterwards shows the camera was
  // left alone. Fit also checks that the task still completes.
  camera->orthographicSize = 5;
  Fit(5, 8);
  EXPECT_TRUE(log.Contains("GridManager or ParkingSlotManager reference is missing!"));
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
}

}  // namespace
}  // namespace Velmora::Gameplay::Testing
