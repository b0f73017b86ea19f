#pragma once
// LE_SaveConfirmPanel: the question before a level file is written over
// ("File already exists!"). It stays showTime seconds, counting down in its
// line "Close after N seconds..." from half a second after it shows; the
// override button carries out the override half a second after its check
// mark grows in. A press stops the countdown at once, so a press in the last
// half second is carried out too rather than lost as the panel closes; a
// press after the panel closed is refused with a message.

#include <functional>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/graphics.hpp"
#include "tools/editor/le_base_ui_element.hpp"

namespace Velmora::LevelEditor {

class LE_SaveConfirmPanel : public LE_BaseUIElement {
 public:
  float showTime = 3;
  engine::GameObject* checkmarkGo = nullptr;
  engine::Text* messageText = nullptr;
  engine::Text* countdownText = nullptr;

  engine::Task<void> Init() override;
  // Ends half a second after the panel shows; it does not wait for it to close.
  engine::Task<void> Show(std::string message, std::function<void()> callback);
  void Hide() override;
  // The override button; runs on its own.
  void OnClickOverrideButton();
  bool IsCounting() const { return isCounting_; }

 protected:
  void Update() override;

 private:
  engine::Task<void> RunOverride();
  void WriteCountdown();

  std::function<void()> onClickOverrideButtonCallback_;
  float elapsedTime_ = 0;
  bool isCounting_ = false;
  bool confirming_ = false;
};

}  // namespace Velmora::LevelEditor
