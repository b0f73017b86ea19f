#pragma once
// The in-level tutorials as the level run drives them. LevelTutorial is made
// at a level start, initialised (awaited), started, and ended by the next
// level start; while it names a cell, taps on every other cell are ignored.
// Tutorial::TryGetTutorial chooses it: the new-player tutorials of levels 1
// to 3 while the player plays that level of their own, a mechanic tutorial
// for a level number a TutorialConfig row names ("Config/TutorialConfig").
// Each level number is served once per run of the engine; nothing is saved.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/fields.hpp"
#include "engine/tasks/task.hpp"
#include "game/level/cell_position.hpp"
#include "game/level/level_data.hpp"

namespace Velmora::Gameplay {
class GridManager;
class ParkingSlotManager;
}  // namespace Velmora::Gameplay

namespace Velmora::Tutorials {

// One row: the mechanic popup a level number opens with.
struct TutorialData {
  std::int32_t Level = 0;
  bool IsActive = false;
  std::string Message;
  // The template of the popup's animated illustration.
  std::string VisualInstruction;
  // The popup's title, drawn as an image.
  std::string TextTitleSprite;
};
VELMORA_FIELDS(TutorialData, Level, IsActive, Message, VisualInstruction, TextTitleSprite)

struct TutorialConfig {
  static constexpr std::string_view kResourcePath = "Config/TutorialConfig";
  std::vector<TutorialData> TutorialDatas;
};
VELMORA_FIELDS(TutorialConfig, TutorialDatas)

class LevelTutorial {
 public:
  virtual ~LevelTutorial() = default;
  virtual void StartTutorial() = 0;
  // At the next level start (also a replay): removes what the tutorial still
  // shows.
  virtual void EndTutorial() = 0;
  // The base waits one frame.
  virtual engine::Task<void> Init(Gameplay::ParkingSlotManager* parkingSlotManager, Gameplay::GridManager* gridManager);
  // The only board cell the player may tap now, or none.
  virtual std::optional<CellPosition> GetForceClickCellPosition() const { return std::nullopt; }
};

class Tutorial {
 public:
  // The tutorial of `levelData`, or false (and `levelTutorial` reset).
  // `playerLevel` is the player's own level when the run plays it (none for
  // a level given to play): the tutorials of levels 1 to 3 are for a player
  // on that level, so a looped copy of level 1 a veteran plays has none.
  static bool TryGetTutorial(const TutorialConfig& tutorialConfig, const LevelData& levelData,
                             std::optional<int> playerLevel, std::unique_ptr<LevelTutorial>& levelTutorial);
};

}  // namespace Velmora::Tutorials
