/*
 * Runs a popup's lose-progress panels through their commands, in list order. Each step asks
 * CanExecute first, so a panel with nothing to lose is passed over, as is an entry without a view
 * model.
 */
#include "game/ui/lose_progress_panel.hpp"

namespace Velmora::UI::LoseProgressSteps {

void Show(const LoseProgressPanels& panels) {
  for (const LoseProgressPanel& panel : panels)
    if (panel.viewModel != nullptr && panel.canvasGroup != nullptr)
      panel.canvasGroup->alpha = panel.viewModel->OnSwipeToShowLoseProgressCommand().CanExecute() ? 1.f : 0.f;
}

bool Warn(const LoseProgressPanels& panels) {
  for (const LoseProgressPanel& panel : panels)
    if (panel.viewModel != nullptr && panel.viewModel->OnSwipeToShowLoseProgressCommand().CanExecute()) {
      // One panel per call: the host calls again for the next warning. This advances only because
      // running the command makes its own CanExecute false.
      panel.viewModel->OnSwipeToShowLoseProgressCommand().Execute();
      return true;
    }
  return false;
}

void GiveUp(const LoseProgressPanels& panels) {
  // Unlike Warn, this does not stop at the first panel: giving up costs every feature whose
  // command applies.
  for (const LoseProgressPanel& panel : panels)
    if (panel.viewModel != nullptr && panel.viewModel->OnGiveUpCommand().CanExecute())
      panel.viewModel->OnGiveUpCommand().Execute();
}

void PlayOn(const LoseProgressPanels& panels) {
  for (const LoseProgressPanel& panel : panels)
    if (panel.viewModel != nullptr && panel.viewModel->OnPlayOnCommand().CanExecute())
      panel.viewModel->OnPlayOnCommand().Execute();
}

}  // namespace Velmora::UI::LoseProgressSteps
