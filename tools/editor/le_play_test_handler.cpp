#include "tools/editor/le_play_test_handler.hpp"

#include "engine/core/log.hpp"

namespace Velmora::Tools::Editor {

void LE_PlayTestHandler::BackToLevelEditor() {
  ++backToEditor_;
  engine::Log::Info("[LevelEditor] Back from the play-test");
}

}  // namespace Velmora::Tools::Editor
