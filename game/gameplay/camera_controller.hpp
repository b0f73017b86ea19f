#pragma once
// CameraController: fits the orthographic game camera to a level: centred on
// the board and the bands above it (theme) and below it (parking slots, bonus
// slots, bottom UI), sized so all of it fits the screen's width and height.
// World units: one cell is one unit; cell (X, Y) stands at (X, Y).
// The camera, grid and parking area are scene objects held weakly.

#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/input/camera.hpp"
#include "engine/tasks/task.hpp"
#include "game/level/level_data.hpp"

namespace Velmora::Gameplay {

class GridManager;
class ParkingSlotManager;

class CameraController : public engine::Component {
 public:
  static constexpr int kSettleFrames = 3;
  static constexpr int kMaxReadyFrames = 30;

  engine::Handle<engine::Camera> mainCamera;
  engine::Handle<GridManager> gridManager;
  engine::Handle<ParkingSlotManager> parkingSlotManager;
  float topThemeSpacing = 1;
  float levelToParkingSpacing = 2;
  float parkingToBonusSpacing = 1;
  float sidesPadding = 1;
  float themeHeight = 2;
  float parkingSlotHeight = 2;
  float bonusAndUIHeight = 3;

  // Waits for the board's cells (at most 33 frames), then fits the camera.
  engine::Task<void> UpdateCameraPosition(std::shared_ptr<const LevelData> levelData);

  engine::Vector3 TargetPosition() const { return targetPosition; }
  float TargetOrthographicSize() const { return targetOrthographicSize; }

 private:
  static engine::Task<void> WaitForLevelReady(engine::Handle<CameraController> self);
  bool IsLevelReady() const;
  void CalculateCameraPosition();
  void CalculateOrthographicSize();
  void Apply();
  float ParkingSpriteWidth() const;

  std::shared_ptr<const LevelData> currentLevelData;
  engine::Vector3 targetPosition{};
  float targetOrthographicSize = 0;
};

}  // namespace Velmora::Gameplay
