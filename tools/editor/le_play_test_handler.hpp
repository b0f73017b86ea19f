#pragma once
// LE_PlayTestHandler: the level editor's play-test runner, as far as the
// level run hands a play-test back to it. The editor's scenes come with the
// level editor; here going back is counted and logged.

#include "engine/core/component.hpp"
#include "game/gameplay/play_test_handler.hpp"

namespace Velmora::Tools::Editor {

class LE_PlayTestHandler : public engine::Component, public Gameplay::IPlayTestHandler {
 public:
  // Back to the editor's scene; the play-test scene goes.
  void BackToLevelEditor() override;
  int BackToEditorCount() const { return backToEditor_; }

 private:
  int backToEditor_ = 0;
};

}  // namespace Velmora::Tools::Editor
