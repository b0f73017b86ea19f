#pragma once
// FirstLevelTutorial: level 1 for a new player. The board is dimmed, the
// header and the in-game screen are hidden, a hand points at the car on
// (3, 2), which glows, and an instruction text shows; only that cell takes a
// tap. That tap (the soft end) fades the dim away, brings back the in-game
// screen and the header and puts the text on the car layer, where it stays
// for the rest of the level. Its parts are the assets "TutorialCameraCanvas",
// "FirstTutorialText" and "Hand_NonAnim"; a part that fails to load is left
// out and the rest works.

#include <optional>
#include <vector>

#include "engine/core/object.hpp"
#include "game/tutorials/level_tutorial.hpp"
#include "game/tutorials/tutorial_camera_canvas.hpp"
#include "game/tutorials/tutorial_asset_part.hpp"

namespace Velmora::Gameplay {
class Car;
class Cell;
}  // namespace Velmora::Gameplay

namespace Velmora::Tutorials {

class FirstLevelTutorial : public LevelTutorial {
 public:
  static constexpr const char* TUTORIAL_CAMERA_CANVAS = "TutorialCameraCanvas";
  static constexpr const char* FIRST_TUTORIAL_TEXT = "FirstTutorialText";
  static constexpr const char* HAND_NON_ANIM = "Hand_NonAnim";
  static constexpr const char* CAR_LAYER = "Car";

  FirstLevelTutorial();
  ~FirstLevelTutorial() override;

  engine::Task<void> Init(Gameplay::ParkingSlotManager* parkingSlotManager, Gameplay::GridManager* gridManager) override;
  void StartTutorial() override;
  void EndTutorial() override;
  std::optional<CellPosition> GetForceClickCellPosition() const override;

  void OnClickCell(Gameplay::Cell* cell);
  Gameplay::Car* GetCurrentFocusCar() const;
  void SetHighlightCar(Gameplay::Car* car);
  static void ClearHighlightCar(Gameplay::Car* car);
  void DestroyHand();

  const TutorialAssetPart& InstructionText() const { return firstTutorialText_; }
  TutorialCameraCanvas* CameraCanvas() const { return tutorialCameraCanvas_.get(); }
  bool IsSoftEnd() const { return isSoftEnd_; }

 private:
  engine::Task<bool> LoadInstructionTextAsset();
  engine::Task<bool> LoadDimCanvasAsset();
  engine::Task<bool> LoadVisualHandAsset();
  void SoftEnd();
  void Unsubscribe();

  TutorialAssetPart canvasPart_;
  TutorialAssetPart firstTutorialText_;
  TutorialAssetPart handTutorial_;
  engine::Handle<TutorialCameraCanvas> tutorialCameraCanvas_;
  engine::Handle<Gameplay::GridManager> gridManager_;
  engine::Handle<Gameplay::ParkingSlotManager> parkingSlotManager_;
  std::vector<CellPosition> tutorialCells_;
  int currentTutorialIndex_ = 0;
  std::vector<engine::Handle<Gameplay::Car>> highlightedCars_;
  bool isSoftEnd_ = false;
  bool subscribed_ = false;
};

}  // namespace Velmora::Tutorials
