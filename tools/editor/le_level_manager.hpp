#pragma once
// LE_LevelManager: the editor's only reader and writer of its level folder,
// "Levels" in the persistent data folder. Each saved level is one file,
// "<name>.json", holding the game's own level file (the level JSON,
// enciphered with the kit's level cipher), so `velmora level decode` and the
// game's loader read it. Save checks the numbers, gives an empty name a
// dated one, refuses a name that would leave the folder or is too long for the file
// system (counting the temp file of the atomic write), checks the level,
// and asks before writing over a file. Listing reads every "*.json" of the
// folder, sorted by level number; a file it cannot decipher or read is listed
// as damaged (and logged), never a failed listing. Nothing is cached.
// One per editor scene (Instance). Main thread; the save writes at once.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/io/files.hpp"
#include "engine/tasks/task.hpp"
#include "game/level/level_data.hpp"
#include "tools/editor/le_level_folder_info.hpp"

namespace Velmora::LevelEditor {

enum class SaveResultType { Success = 0, Failure = 1, AlreadyExists = 2 };

struct SaveResult {
  SaveResultType Type = SaveResultType::Failure;
  std::string Message;
};

class LE_LevelManager : public engine::Component {
 public:
  static LE_LevelManager* Instance() { return instance_; }

  engine::Task<void> Init();
  // Throws when the grid has no cells (before any file is touched).
  SaveResult SaveLevel(std::string name, int level, int width, int height, int time, LevelDifficulty difficulty,
                       bool overrideFile);
  engine::Task<std::vector<LevelFolderInfo>> GetLevelFolderInfo();
  // None (logged) when it cannot be read.
  engine::Task<std::shared_ptr<LevelData>> LoadLevel(LevelFolderInfo info);

  // "<data folder>/Levels".
  static std::string LevelFolder();
  // The longest level name: its file "<name>.json" written atomically.
  static constexpr std::size_t kMaxNameBytes = engine::kMaxAtomicFileNameBytes - 5;

  // Why a level name may not be a file of the folder, or empty when it may:
  // it would leave the folder, or be too long for the file system.
  static std::string WhyNameRefused(const std::string& name);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline LE_LevelManager* instance_ = nullptr;
};

}  // namespace Velmora::LevelEditor
