#include "game/tutorials/level_tutorial.hpp"

#include "engine/tasks/awaitables.hpp"

namespace Velmora::Tutorials {

engine::Task<void> LevelTutorial::Init(Gameplay::ParkingSlotManager*, Gameplay::GridManager*) {
  co_await engine::Yield();
}

bool Tutorial::TryGetTutorial(const TutorialConfig& config, const LevelData& levelData,
                              std::unique_ptr<LevelTutorial>& tutorial) {
  tutorial.reset();
  const int level = levelData.Level;
  if (Served().contains(level)) return false;
  switch (level) {
    case 1: tutorial = std::make_unique<FirstLevelTutorial>(); break;
    case 2: tutorial = std::make_unique<SecondLevelTutorial>(); break;
    case 3: tutorial = std::make_unique<ThirdLevelTutorial>(); break;
    default:
      for (const TutorialData& entry : config.TutorialDatas) {
        if (entry.IsActive && entry.Level == level) {
          tutorial = std::make_unique<MechanicTutorial>(level);
          break;
        }
      }
  }
  if (!tutorial) return false;
  Served().insert(level);
  return true;
}

void Tutorial::ResetServedLevels() { Served().clear(); }

std::set<int>& Tutorial::Served() {
  static std::set<int> served;
  return served;
}

}  // namespace Velmora::Tutorials
