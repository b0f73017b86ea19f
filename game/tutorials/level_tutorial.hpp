#pragma once
// The in-level tutorials as the level run drives them: TutorialConfig (which
// levels have a mechanic tutorial), LevelTutorial (started, ended, and the
// one cell the player may tap while it runs) and Tutorial::TryGetTutorial.
// The tutorials' hands, texts and steps come with the tutorial system; these
// tutorials force no cell. A tutorial belongs to whoever asked for it.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/tasks/task.hpp"
#include "game/level/cell_position.hpp"
#include "game/level/level_data.hpp"

namespace Velmora::Gameplay {
class GridManager;
class ParkingSlotManager;
}  // namespace Velmora::Gameplay

namespace Velmora::Tutorials {

struct TutorialData {
  int Level = 0;
  bool IsActive = false;
};

struct TutorialConfig {
  std::vector<TutorialData> TutorialDatas;
};

class LevelTutorial {
 public:
  virtual ~LevelTutorial() = default;
  virtual void StartTutorial() { isRunning_ = true; }
  virtual void EndTutorial() { isRunning_ = false; }
  // The base waits one frame.
  virtual engine::Task<void> Init(Gameplay::ParkingSlotManager* parkingSlotManager, Gameplay::GridManager* gridManager);
  // The only board cell the player may tap now, or none.
  virtual std::optional<CellPosition> GetForceClickCellPosition() const { return std::nullopt; }

  virtual std::string Name() const = 0;
  bool IsRunning() const { return isRunning_; }

 private:
  bool isRunning_ = false;
};

class FirstLevelTutorial : public LevelTutorial {
 public:
  std::string Name() const override { return "FirstLevelTutorial"; }
};
class SecondLevelTutorial : public LevelTutorial {
 public:
  std::string Name() const override { return "SecondLevelTutorial"; }
};
class ThirdLevelTutorial : public LevelTutorial {
 public:
  std::string Name() const override { return "ThirdLevelTutorial"; }
};
class MechanicTutorial : public LevelTutorial {
 public:
  explicit MechanicTutorial(int level) : level_(level) {}
  std::string Name() const override { return "MechanicTutorial " + std::to_string(level_); }

 private:
  int level_;
};

class Tutorial {
 public:
  // Each level number is served at most once per run: level 1, 2 and 3 their
  // own tutorials, any other level the mechanic tutorial of the first active
  // entry for it. False (and `tutorial` reset) otherwise.
  static bool TryGetTutorial(const TutorialConfig& config, const LevelData& levelData,
                             std::unique_ptr<LevelTutorial>& tutorial);
  // Forgets the levels served (a new run).
  static void ResetServedLevels();

 private:
  static std::set<int>& Served();
};

}  // namespace Velmora::Tutorials
