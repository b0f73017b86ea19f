/*
 * Asks before an override and runs the stored callback when the user agrees. Show stores the
 * callback and waits half a second before it lets Update count down; a press stops the count, and
 * RunOverride calls the callback after a wait of the same length. Two flags keep the paths apart:
 * isCounting_ lets Update close the panel, and confirming_ marks a press under way.
 */
#include "tools/editor/le_save_confirm_panel.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/tweens.hpp"
#include "tools/editor/le_message_panel.hpp"
#include "tools/editor/le_ui_manager.hpp"

namespace Velmora::LevelEditor {

namespace {
constexpr double kSettleMilliseconds = 500;
}

engine::Task<void> LE_SaveConfirmPanel::Init() {
  SetActiveCanvasGroup(canvasGroup, false);
  if (checkmarkGo != nullptr) checkmarkGo->SetActive(false);
  co_await LE_BaseUIElement::Init();
}

engine::Task<void> LE_SaveConfirmPanel::Show(std::string message, std::function<void()> callback) {
  if (checkmarkGo != nullptr) {
    checkmarkGo->transform().localScale = {0, 0, 0};
    checkmarkGo->SetActive(false);
  }
  onClickOverrideButtonCallback_ = std::move(callback);
  elapsedTime_ = showTime;
  isCounting_ = false;
  confirming_ = false;
  if (messageText != nullptr) messageText->text = message;
  WriteCountdown();
  SetActiveCanvasGroup(canvasGroup, true);
  co_await engine::Delay(kSettleMilliseconds);
  // A press during the wait has set confirming_; starting the countdown now would undo the stop
  // made by that press.
  if (!confirming_) isCounting_ = true;
}

void LE_SaveConfirmPanel::Hide() {
  SetActiveCanvasGroup(canvasGroup, false);
  onClickOverrideButtonCallback_ = nullptr;
  isCounting_ = false;
}

// Rounded up, so 2.4 seconds left reads 3 and the line does not say 0 while time is left.
void LE_SaveConfirmPanel::WriteCountdown() {
  if (countdownText != nullptr)
    countdownText->text = "Close after " + std::to_string(static_cast<int>(std::ceil(elapsedTime_))) + " seconds...";
}

void LE_SaveConfirmPanel::Update() {
  if (!isCounting_) return;
  elapsedTime_ -= engine::Time::deltaTime();
  // Only the text waits for every 30th frame; the closing is checked on each counted frame.
  if (engine::Time::frameCount() % 30 == 0) WriteCountdown();
  if (elapsedTime_ <= 0) Hide();
}

void LE_SaveConfirmPanel::OnClickOverrideButton() {
  // Hide empties the callback, so an empty one means no open question; confirming_ turns away a
  // second press during the override.
  if (!onClickOverrideButtonCallback_ || confirming_) {
    if (LE_UIManager* ui = LE_UIManager::Instance(); ui != nullptr && ui->GetMessagePanel() != nullptr)
      ui->GetMessagePanel()->Show("Override refused: the question has closed", LE_MessageType::Warning);
    engine::Log::Warning("Override refused: the question has closed");
    return;
  }
  // The countdown stops here, so the panel stays until the override is done.
  isCounting_ = false;
  confirming_ = true;
  RunOverride().Forget();
}

engine::Task<void> LE_SaveConfirmPanel::RunOverride() {
  if (checkmarkGo != nullptr) {
    engine::Transform& mark = checkmarkGo->transform();
    engine::Tweens::KillTarget(mark);
    mark.localScale = {0, 0, 0};
    checkmarkGo->SetActive(true);
    // The growth takes 0.3 s and so ends within the 0.5 s wait below, before the callback runs.
    engine::Tweens::Scale(mark, 1.f, 0.3f).SetEase(engine::Ease::OutBack);
  }
  co_await engine::Delay(kSettleMilliseconds);
  // Moved out first, so a Hide during the call cannot destroy the function that is running.
  std::function<void()> callback = std::move(onClickOverrideButtonCallback_);
  // A failed save still closes the question; the failure is told, not lost.
  try {
    if (callback) callback();
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("Override failed: ") + error.what());
    LE_UIManager::ShowMessage(std::string("Override failed: ") + error.what(), LE_MessageType::Error);
  }
  Hide();
  confirming_ = false;
}

}  // namespace Velmora::LevelEditor
