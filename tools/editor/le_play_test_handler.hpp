#pragma once
// LE_PlayTestHandler: one play-test of the level being edited. Execute first
// reads the level as the game's reader does and throws its refusal (a
// LevelFormatError) with the editor untouched; then it loads
// the scene "LevelPlayTest" beside "LevelEditor", switches the editor's
// objects off (a frame later), makes the play-test scene active and hands the
// level, as JSON text in memory, to its LE_GameManager, which plays it on the
// game's own board. BackToLevelEditor switches the editor on again (a frame
// later), makes it active and unloads the play-test scene; the editor's grid
// is untouched throughout.

#include <memory>

#include "engine/tasks/task.hpp"
#include "game/gameplay/play_test_handler.hpp"
#include "game/level/level_data.hpp"

namespace Velmora::LevelEditor {

class LE_PlayTestHandler : public Gameplay::IPlayTestHandler, public std::enable_shared_from_this<LE_PlayTestHandler> {
 public:
  static constexpr const char* LEVEL_PLAY_TEST = "LevelPlayTest";
  static constexpr const char* LEVEL_EDITOR = "LevelEditor";

  explicit LE_PlayTestHandler(std::shared_ptr<LevelData> levelData) : levelData_(std::move(levelData)) {}

  engine::Task<void> Execute();
  void BackToLevelEditor() override;

 private:
  std::shared_ptr<LevelData> levelData_;
};

}  // namespace Velmora::LevelEditor
