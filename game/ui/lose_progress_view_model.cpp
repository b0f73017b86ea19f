/*
 * Connects lose-progress panels to the row they stand in and runs their commands for a popup. The
 * steps go through the panels in list order, skip null entries and ask CanExecute before running
 * anything. A command reaches Slide, which moves the parent's row to the panel's sibling index.
 */
#include "game/ui/lose_progress_view_model.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"

namespace Velmora::UI {

SwitchLoseProgressPanelAnimation* LoseProgressViewModel::Row() const {
  // Looked up on each call, so a panel moved to another parent slides its new row.
  engine::GameObject* parent = gameObject().parent();
  return parent != nullptr ? parent->GetComponent<SwitchLoseProgressPanelAnimation>() : nullptr;
}

void LoseProgressViewModel::Slide(bool activate) {
  // Without a row only the movement is dropped; the command's other effects, such as the warning
  // count, still happen.
  if (SwitchLoseProgressPanelAnimation* row = Row()) row->ActivateLoseProgress(activate, gameObject().GetSiblingIndex());
}

namespace LoseProgressSteps {

void Show(const LoseProgressPanels& panels) {
  for (LoseProgressViewModel* panel : panels) {
    if (panel == nullptr) continue;
    auto* group = panel->gameObject().GetComponent<engine::CanvasGroup>();
    // Added on first use, so a panel's template need not carry one.
    if (group == nullptr) group = panel->gameObject().AddComponent<engine::CanvasGroup>();
    group->alpha = panel->OnSwipeToShowLoseProgressCommand().CanExecute() ? 1.f : 0.f;
  }
}

bool Warn(const LoseProgressPanels& panels) {
  for (LoseProgressViewModel* panel : panels)
    if (panel != nullptr && panel->OnSwipeToShowLoseProgressCommand().CanExecute()) {
      // The command raises the panel's count, which bars it from the next call: with two panels at
      // stake, the third Warn returns false.
      panel->OnSwipeToShowLoseProgressCommand().Execute();
      return true;
    }
  return false;
}

void GiveUp(const LoseProgressPanels& panels) {
  for (LoseProgressViewModel* panel : panels)
    if (panel != nullptr && panel->OnGiveUpCommand().CanExecute()) panel->OnGiveUpCommand().Execute();
}

void PlayOn(const LoseProgressPanels& panels) {
  for (LoseProgressViewModel* panel : panels)
    if (panel != nullptr && panel->OnPlayOnCommand().CanExecute()) panel->OnPlayOnCommand().Execute();
}

}  // namespace LoseProgressSteps

}  // namespace Velmora::UI
