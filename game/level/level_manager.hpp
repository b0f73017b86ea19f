#pragma once
// LevelManager: the level source. It turns the player's level number into the
// LevelData to play: numbers past the last level become earlier levels (the
// last one, or once loop levels are on, a random earlier one remembered per
// number in UserLoopLevel), and a level is read from its downloaded file
//   <data folder>/<LevelDataPath>/<md5("Level" + n)>.dat
// when one exists and reads, else from the built-in asset "Level" + n (both
// enciphered level JSON, see level_file.hpp). A `LevelDataPath` that would
// leave the data folder (absolute, "..") is refused: only built-in levels are
// read then (the cloud data manager logs it). The highest level counts the
// built-in assets labelled "Level" and the downloaded files.
//
// Owned by the gameplay manager, which keeps both configs alive as long as
// the manager. The manager's state lives in a shared block its tasks hold,
// so a task that outlives the manager ends without touching freed memory.
// Main thread.

#include <memory>
#include <string>

#include "engine/tasks/task.hpp"
#include "game/level/level_config.hpp"
#include "game/level/level_data.hpp"
#include "kit/services/qd_cloud_level_config.hpp"

namespace Velmora::Gameplay {

class LevelManager {
 public:
  static constexpr const char* LEVEL = "Level";
  static constexpr const char* USER_LOOP_LEVEL = "UserLoopLevel";

  LevelManager(LevelConfig* levelConfig, QDCloudLevelConfig* levelCloudConfig);

  // Counts the levels, loads the loop record, then starts the cloud refresh
  // in the background. Runs once.
  engine::Task<void> InitializeAsync();
  // The level to play for `level` (-1: a random one), or null when no level
  // could be read. `forceRandom` draws a new loop pick even when one is stored.
  engine::Task<std::shared_ptr<LevelData>> LoadLevelDataAsync(int level, bool forceRandom);
  // Empty when `LevelDataPath` is refused.
  std::string GetPathToLevelInPersistentDataPath(int level) const;

  int MaxLevel() const;
  bool IsInitialized() const;
  // The loop record, or null when it did not load.
  UserLoopLevel* userLoopLevel() const;
  // The level loaded last, or null.
  std::shared_ptr<LevelData> Data() const;

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace Velmora::Gameplay
