/*
 * Places the camera and sets its zoom from the level's size and the spacing fields.
 * UpdateCameraPosition waits for the board, stores the level, runs the two calculations and ends
 * with Apply, the step that writes to the scene. Both calculations work out the same top and
 * bottom edges, so a change to one formula must be made in the other too.
 */
#include "game/gameplay/camera_controller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/time/application.hpp"
#include "game/gameplay/grid_manager.hpp"
#include "game/gameplay/parking_slot_manager.hpp"

namespace Velmora::Gameplay {

engine::Task<void> CameraController::UpdateCameraPosition(std::shared_ptr<const LevelData> levelData) {
  if (!gridManager || !parkingSlotManager) {
    engine::Log::Error("GridManager or ParkingSlotManager reference is missing!");
    co_return;
  }
  // The handle is taken before the first suspension, because the object may be destroyed during
  // the wait and members may be touched only after testing it.
  const engine::Handle<CameraController> self(this);
  co_await WaitForLevelReady(self);
  if (!self) co_return;  // the scene went while we waited
  if (!levelData) {
    engine::Log::Error("[CameraController] No level to fit the camera to");
    co_return;
  }
  // Both calculations dereference currentLevelData unchecked, so it must be set first. Nothing
  // suspends from here on.
  currentLevelData = std::move(levelData);
  CalculateCameraPosition();
  CalculateOrthographicSize();
  Apply();
}

engine::Task<void> CameraController::WaitForLevelReady(engine::Handle<CameraController> self) {
  co_await engine::DelayFrame(kSettleFrames);
  // Running out of frames is not an error: the fit then goes ahead without cells.
  for (int frame = 0; frame < kMaxReadyFrames && self && !self->IsLevelReady(); ++frame) co_await engine::Yield();
}

bool CameraController::IsLevelReady() const {
  const GridManager* grid = gridManager.get();
  if (grid == nullptr || !parkingSlotManager) return false;
  // The grid spawns its cells under its level holder (or its own object).
  const engine::GameObject* cells = grid->levelHolder != nullptr ? grid->levelHolder : &grid->gameObject();
  return cells->childCount() > 0;
}

void CameraController::CalculateCameraPosition() {
  const float W = static_cast<float>(currentLevelData->Width);
  const float H = static_cast<float>(currentLevelData->Height);
  const float top = (H - 1) + topThemeSpacing + themeHeight;
  const float bottom = -(levelToParkingSpacing + parkingSlotHeight + parkingToBonusSpacing + bonusAndUIHeight);
  // With the default spacings and a 6 by 7 level, top is 6+1+2 = 9 and bottom is -8, giving the
  // centre (2.5, 0.5).
  targetPosition = {(W - 1) / 2, (top + bottom) / 2, transform().position().z};
}

void CameraController::CalculateOrthographicSize() {
  const float W = static_cast<float>(currentLevelData->Width);
  const float H = static_cast<float>(currentLevelData->Height);
  const float top = (H - 1) + topThemeSpacing + themeHeight;
  const float bottom = -(levelToParkingSpacing + parkingSlotHeight + parkingToBonusSpacing + bonusAndUIHeight);
  const float sizeByHeight = (top - bottom) / 2;
  const float widthNeeded = std::max(ParkingSpriteWidth(), W) + 2 * sidesPadding;
  const float ratio = engine::Screen::height > 0
                          ? static_cast<float>(engine::Screen::width) / static_cast<float>(engine::Screen::height)
                          : 1.0f;
  const float sizeByWidth = widthNeeded / (2 * ratio);
  // The size is half the visible height. In the same level the height needs 17/2 = 8.5; at a ratio
  // of 0.5 a needed width of 8 gives 8, so 8.5 wins.
  targetOrthographicSize = std::max(sizeByWidth, sizeByHeight);
}

float CameraController::ParkingSpriteWidth() const {
  const ParkingSlotManager* parking = parkingSlotManager.get();
  const engine::SpriteRenderer* sprite = parking != nullptr ? parking->ParkingSlotSpriteView() : nullptr;
  // Zero lets the board's width decide.
  if (sprite == nullptr) return 0;
  // The drawn size in world units: the sprite's size under its object's scale.
  return std::abs(sprite->size.x * sprite->transform().lossyScale().x);
}

void CameraController::Apply() {
  transform().SetPosition(targetPosition);
  if (engine::Camera* camera = mainCamera.get()) camera->orthographicSize = targetOrthographicSize;
}

}  // namespace Velmora::Gameplay
