#pragma once
// The tutorials of levels 2 and 3 for a new player: an instruction text above
// the parking area ("Level2TutorialText" 7 units above it,
// "Level3TutorialText" at height 7.1 over its x) for the whole level. They
// force no cell.

#include <string>

#include "engine/core/math.hpp"
#include "game/tutorials/level_tutorial.hpp"
#include "game/tutorials/tutorial_asset_part.hpp"

namespace Velmora::Tutorials {

// A level tutorial that is one text, placed by the parking area.
class InstructionTextTutorial : public LevelTutorial {
 public:
  engine::Task<void> Init(Gameplay::ParkingSlotManager* parkingSlotManager, Gameplay::GridManager* gridManager) override;
  void StartTutorial() override { instructionText_.SetActive(true); }
  void EndTutorial() override;
  const TutorialAssetPart& InstructionText() const { return instructionText_; }

 protected:
  explicit InstructionTextTutorial(std::string key) : key_(std::move(key)) {}
  virtual engine::Vector3 TextPosition(engine::Vector3 parkingArea) const = 0;

 private:
  std::string key_;
  TutorialAssetPart instructionText_;
};

class Level2Tutorial : public InstructionTextTutorial {
 public:
  static constexpr const char* LEVEL_2_TUTORIAL_TEXT = "Level2TutorialText";
  Level2Tutorial() : InstructionTextTutorial(LEVEL_2_TUTORIAL_TEXT) {}

 protected:
  engine::Vector3 TextPosition(engine::Vector3 area) const override { return {area.x, area.y + 7, area.z}; }
};

class Level3Tutorial : public InstructionTextTutorial {
 public:
  static constexpr const char* LEVEL_3_TUTORIAL_TEXT = "Level3TutorialText";
  Level3Tutorial() : InstructionTextTutorial(LEVEL_3_TUTORIAL_TEXT) {}

 protected:
  engine::Vector3 TextPosition(engine::Vector3 area) const override { return {area.x, 7.1f, 0}; }
};

}  // namespace Velmora::Tutorials
