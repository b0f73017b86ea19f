/*
 * Picks the tutorial a level opens with and remembers which level numbers have had theirs.
 * TryGetTutorial asks the served set first, then builds a new-player tutorial or one from an
 * active config row. It records the number only once a tutorial was made, so a refused request
 * uses nothing up.
 */
#include "game/tutorials/level_tutorial.hpp"

#include <map>
#include <set>

#include "engine/tasks/awaitables.hpp"
#include "engine/tasks/main_queue.hpp"
#include "game/tutorials/first_level_tutorial.hpp"
#include "game/tutorials/level_text_tutorials.hpp"
#include "game/tutorials/mechanic_tutorial.hpp"

namespace Velmora::Tutorials {

namespace {

// The level numbers served, for the running engine: a new run serves every
// level again.
std::set<int>& CachedLevel() {
  static std::set<int> cached;
  static std::weak_ptr<engine::MainQueue> owner;
  const std::shared_ptr<engine::MainQueue> current = engine::MainQueue::Current();
  // The queue of a finished run locks to null, which differs from the new run's queue, so the set
  // is emptied. The weak pointer does not prolong the queue's life.
  if (current != owner.lock()) {
    cached.clear();
    owner = current;
  }
  return cached;
}

std::unique_ptr<LevelTutorial> NewPlayerTutorial(int level) {
  switch (level) {
    case 1: return std::make_unique<FirstLevelTutorial>();
    case 2: return std::make_unique<Level2Tutorial>();
    case 3: return std::make_unique<Level3Tutorial>();
    default: return nullptr;
  }
}

}  // namespace

engine::Task<void> LevelTutorial::Init(Gameplay::ParkingSlotManager*, Gameplay::GridManager*) {
  co_await engine::Yield();
}

bool Tutorial::TryGetTutorial(const TutorialConfig& tutorialConfig, const LevelData& levelData,
                              std::optional<int> playerLevel, std::unique_ptr<LevelTutorial>& levelTutorial) {
  levelTutorial.reset();
  const int level = levelData.Level;
  if (CachedLevel().contains(level)) return false;
  if (level >= 1 && level <= 3) {
    // An empty playerLevel differs from any number, so it is refused here too, before the insert
    // below.
    if (playerLevel != level) return false;
    levelTutorial = NewPlayerTutorial(level);
  } else {
    for (const TutorialData& row : tutorialConfig.TutorialDatas) {
      if (row.IsActive && row.Level == level) {
        levelTutorial = std::make_unique<MechanicTutorial>(row);
        break;
      }
    }
  }
  if (!levelTutorial) return false;
  CachedLevel().insert(level);
  return true;
}

}  // namespace Velmora::Tutorials
