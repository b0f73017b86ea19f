#pragma once
// IPlayTestHandler: what the level run asks of the level editor's play-test
// runner, so the game never includes the tools built on top of it.

namespace Velmora::Gameplay {

class IPlayTestHandler {
 public:
  virtual ~IPlayTestHandler() = default;
  // The play-tested level has ended: back to the editor.
  virtual void BackToLevelEditor() = 0;
};

}  // namespace Velmora::Gameplay
