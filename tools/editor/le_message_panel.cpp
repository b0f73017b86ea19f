/*
 * Shows one notice at a time and hides it when its time runs out. Show fills the text and arms the
 * countdown that Update runs down. Hide only switches the canvas group, so a notice hidden early
 * still counts to its end and is hidden again.
 */
#include "tools/editor/le_message_panel.hpp"

#include "engine/time/time.hpp"

namespace Velmora::LevelEditor {

engine::Task<void> LE_MessagePanel::Init() {
  Hide();
  co_await LE_BaseUIElement::Init();
}

void LE_MessagePanel::Show(const std::string& message, LE_MessageType type) {
  if (messageText != nullptr) {
    messageText->text = message;
    messageText->color = type == LE_MessageType::Warning ? engine::Color{1, 0.92156863f, 0.015686275f, 1}
                         : type == LE_MessageType::Error ? errorColor
                                                         : engine::Color::white();
  }
  type_ = type;
  ++shownCount_;
  // Holds the time left, counting down to 0 despite its name.
  elapsedTime_ = showTime;
  isCounting_ = true;
  SetActiveCanvasGroup(canvasGroup, true);
}

void LE_MessagePanel::Hide() { SetActiveCanvasGroup(canvasGroup, false); }

const std::string& LE_MessagePanel::Message() const {
  // Static, since the caller gets a reference that must outlive the call.
  static const std::string none;
  return messageText != nullptr ? messageText->text : none;
}

void LE_MessagePanel::Update() {
  if (!isCounting_) return;
  elapsedTime_ -= engine::Time::deltaTime();
  if (elapsedTime_ > 0) return;
  Hide();
  isCounting_ = false;
}

}  // namespace Velmora::LevelEditor
