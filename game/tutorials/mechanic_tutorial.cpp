/*
 * Shows the mechanic popup without making the caller wait, and copes with the tutorial ending
 * before the popup is up. ShowPopup subscribes to the continue event only if the tutorial is still
 * running. After that either OnContinued or EndTutorial lets go of the popup.
 */
#include "game/tutorials/mechanic_tutorial.hpp"

#include "game/tutorials/popup_mechanic_tutorial.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::Tutorials {

MechanicTutorial::~MechanicTutorial() { Unsubscribe(); }

void MechanicTutorial::StartTutorial() { ShowPopup(alive_, tutorialData_).Forget(); }

// Static, with a weak pointer and its own copy of the row, because the tutorial may be destroyed
// during the await.
engine::Task<void> MechanicTutorial::ShowPopup(std::weak_ptr<MechanicTutorial*> self, TutorialData data) {
  ZIDeroRor::UI::BaseUIManager* ui = ZIDeroRor::UI::BaseUIManager::Existing();
  if (ui == nullptr) co_return;
  PopupMechanicTutorial* popup = co_await ui->ShowPopup<PopupMechanicTutorial>(data);
  if (popup == nullptr) co_return;
  const std::shared_ptr<MechanicTutorial*> alive = self.lock();
  if (!alive || (*alive)->ended_) {
    // The level ended while the popup came up.
    popup->Close();
    co_return;
  }
  (*alive)->popup_ = popup;
  popup->OnClickContinueCallback.Add(Listener(*alive, &MechanicTutorial::OnContinued));
}

void MechanicTutorial::OnContinued() {
  // Must come before popup_ is cleared, since Unsubscribe finds the popup through it.
  Unsubscribe();
  popup_ = nullptr;
  ended_ = true;
}

void MechanicTutorial::EndTutorial() {
  ended_ = true;
  PopupMechanicTutorial* popup = popup_.get();
  Unsubscribe();
  popup_ = nullptr;
  // A popup already hidden is left alone, as Close would also switch the header on.
  if (popup != nullptr && !popup->IsHide()) popup->Close();
}

void MechanicTutorial::Unsubscribe() {
  if (PopupMechanicTutorial* popup = popup_.get())
    popup->OnClickContinueCallback.Remove(Listener(this, &MechanicTutorial::OnContinued));
}

}  // namespace Velmora::Tutorials
