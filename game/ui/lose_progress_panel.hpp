#pragma once
// The panels of the lose-progress row: each warns about one live event's
// progress that giving a level up would cost. A panel is an object of the
// row holding a feature's view model (ILoseProgressViewModel: the three
// commands a host popup runs) and its view (LoseProgressView: the row's slide
// component). The panel's place among the row's children is the index it
// slides the row to. The host owns nothing of a panel: the panel objects
// live under the host's row and go with it.
// The steps below are how a host drives its panels, always in the row's
// order (the features', as the feature list names them: road race, good
// delivery, league, season pass).

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "game/ui/switch_lose_progress_panel_animation.hpp"
#include "kit/ui/simple_mvvm.hpp"

namespace Velmora::UI {

// What a host popup runs of a panel: only CanExecute and Execute of these.
class ILoseProgressViewModel {
 public:
  using RelayCommand = ZIDeroRor::UI::SimpleMVVM::RelayCommand;
  virtual ~ILoseProgressViewModel() = default;
  virtual RelayCommand& OnSwipeToShowLoseProgressCommand() = 0;
  virtual RelayCommand& OnPlayOnCommand() = 0;
  virtual RelayCommand& OnGiveUpCommand() = 0;
};

// A panel's view: the slide component of the row it stands in.
template <typename TViewModel>
class LoseProgressView : public ZIDeroRor::UI::SimpleMVVM::ComponentView<TViewModel> {
 public:
  UI::SwitchLoseProgressPanelAnimation* switchLoseProgressPanelAnimation = nullptr;
  UI::SwitchLoseProgressPanelAnimation* SwitchLoseProgressPanelAnimation() const {
    return switchLoseProgressPanelAnimation;
  }
};

// Slides the row so that `panel`'s object is in view (0.5 s), or puts it back
// at once where it stood when the host was built.
template <typename TView>
void SlideLoseProgress(const TView* view, const engine::Component& panel, bool activate) {
  if (view == nullptr || view->SwitchLoseProgressPanelAnimation() == nullptr) return;
  view->SwitchLoseProgressPanelAnimation()->ActivateLoseProgress(activate, panel.gameObject().GetSiblingIndex());
}

// A panel as its host holds it; no view model: the feature has no panel there.
struct LoseProgressPanel {
  ILoseProgressViewModel* viewModel = nullptr;
  engine::CanvasGroup* canvasGroup = nullptr;
};

// The panel a view model of AddLoseProgressPanel (template_parts.hpp) stands for.
template <typename TViewModel>
LoseProgressPanel PanelOf(TViewModel* viewModel) {
  if (viewModel == nullptr) return {};
  return {viewModel, viewModel->gameObject().template GetComponent<engine::CanvasGroup>()};
}

using LoseProgressPanels = std::vector<LoseProgressPanel>;

namespace LoseProgressSteps {

// Each panel shows (alpha 1) when it may warn, else it keeps its place unseen.
void Show(const LoseProgressPanels& panels);
// The first panel that may warn slides in; false when none may.
bool Warn(const LoseProgressPanels& panels);
void GiveUp(const LoseProgressPanels& panels);
void PlayOn(const LoseProgressPanels& panels);

}  // namespace LoseProgressSteps

}  // namespace Velmora::UI
