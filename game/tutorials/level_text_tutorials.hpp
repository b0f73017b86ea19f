#pragma once
// The tutorials of levels 2 and 3 for a new player: an instruction text above
// the parking area ("Level2TutorialText" 7 units above it,
// "Level3TutorialText" at height 7.1 over its x) for the whole level. They
// force no cell.

#include "game/tutorials/level_tutorial.hpp"
#include "game/tutorials/tutorial_piece.hpp"

namespace Velmora::Tutorials {

class Level2Tutorial : public LevelTutorial {
 public:
  static constexpr const char* LEVEL_2_TUTORIAL_TEXT = "Level2TutorialText";

  engine::Task<void> Init(Gameplay::ParkingSlotManager* parkingSlotManager, Gameplay::GridManager* gridManager) override;
  void StartTutorial() override { instructionText_.SetActive(true); }
  void EndTutorial() override;
  const TutorialPiece& InstructionText() const { return instructionText_; }

 private:
  TutorialPiece instructionText_;
};

class Level3Tutorial : public LevelTutorial {
 public:
  static constexpr const char* LEVEL_3_TUTORIAL_TEXT = "Level3TutorialText";

  engine::Task<void> Init(Gameplay::ParkingSlotManager* parkingSlotManager, Gameplay::GridManager* gridManager) override;
  void StartTutorial() override { instructionText_.SetActive(true); }
  void EndTutorial() override;
  const TutorialPiece& InstructionText() const { return instructionText_; }

 private:
  TutorialPiece instructionText_;
};

}  // namespace Velmora::Tutorials
