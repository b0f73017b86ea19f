/*
 * Drives the tutorial step that points a hand at the free-spin button and completes on its tap.
 * StartStep launches a coroutine that waits for the popup, locks its other buttons and listens for
 * the click; Clear undoes all of this. The run number and the alive_ token stop a wait left over
 * from an earlier run or a destroyed step.
 */
#include "game/features/lucky_spin/spin_free_ticket_lucky_spin_step.hpp"

#include <functional>

#include "engine/core/log.hpp"
#include "engine/tasks/awaitables.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::Features::LuckySpin {

namespace {
constexpr int kStartFrames = 5;
}  // namespace

void SpinFreeTicketLuckySpinStep::StartStep() { PointAtFreeSpin(Run()).Forget(); }

engine::Task<void> SpinFreeTicketLuckySpinStep::PointAtFreeSpin(int run) {
  // Tested before any member after each wait, since the step itself may be gone by then.
  const std::weak_ptr<bool> alive = alive_;
  for (int frame = 0; frame < kStartFrames; ++frame) co_await engine::NextFrame();
  if (alive.expired() || !IsCurrentRun(run)) co_return;
  auto* ui = ZIDeroRor::UI::BaseUIManager::Existing();
  popup_ = ui != nullptr ? ui->GetExistPopup<PopupLuckySpin>() : nullptr;
  if (!popup_) {
    CompleteStep();
    co_return;
  }
  // Also true when the run is over or the popup is gone, so the wait cannot hang; the check after
  // it tells these cases apart.
  std::function<bool()> shown = [this, run, alive] {
    return alive.expired() || !IsCurrentRun(run) || !popup_ || popup_->IsShowAnimCompleted();
  };
  co_await engine::WaitUntil(std::move(shown));
  if (alive.expired() || !IsCurrentRun(run) || !popup_) co_return;
  if (auto* hand = dynamic_cast<Tutorials::ITutorialHandPointerView*>(tutorialView)) {
    hand->SetEnabled(true);
    if (const engine::Transform* button = popup_->FreeSpinBtnTF())
      hand->Select({button->position().x, button->position().y + 50});
  }
  popup_->LockCloseScreen = true;
  if (popup_->freeSpinBtnActive != nullptr) {
    listener_ = popup_->freeSpinBtnActive->onClick.AddListener([this, run, alive] {
      if (!alive.expired() && IsCurrentRun(run)) OnClickedFreeSpinBtn_CompleteStep();
    });
    listening_ = true;
  }
}

void SpinFreeTicketLuckySpinStep::OnClickedFreeSpinBtn_CompleteStep() {
  engine::Log::Info("====> OnClickedFreeSpinBtn_CompleteStep ");
  CompleteStep();
}

void SpinFreeTicketLuckySpinStep::Clear() {
  if (popup_) {
    popup_->LockCloseScreen = false;
    if (listening_ && popup_->freeSpinBtnActive != nullptr) popup_->freeSpinBtnActive->onClick.RemoveListener(listener_);
  }
  // listener_ means something only while this flag is set, so a second Clear removes nothing.
  listening_ = false;
  if (auto* hand = dynamic_cast<Tutorials::ITutorialHandPointerView*>(tutorialView)) hand->SetEnabled(false);
  popup_ = nullptr;
}

}  // namespace Velmora::Features::LuckySpin
