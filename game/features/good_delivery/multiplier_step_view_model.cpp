/*
 * Keeps a row of step views in line with one current multiplier. Init subscribes the views and
 * then sets the value; each view hears the change and compares it with its own step, so the view
 * model never picks the highlighted one itself.
 */
#include "game/features/good_delivery/multiplier_step_view_model.hpp"

#include "engine/core/log.hpp"
#include "kit/core/listener.hpp"

namespace Velmora::Features::GoodDelivery {

void MultiplierStepView::SetUp(MultiplierStepViewModel& viewModel) {
  // Unsubscribes first, so that a repeated Init does not leave the view listening twice.
  if (MultiplierStepViewModel* previous = viewModel_.get())
    previous->PropertyChanged.Remove(Listener(this, &MultiplierStepView::OnPropertyChanged));
  viewModel_ = engine::Handle<MultiplierStepViewModel>(&viewModel);
  viewModel.PropertyChanged.Add(Listener(this, &MultiplierStepView::OnPropertyChanged));
  OnHighlight(false);
}

void MultiplierStepView::OnDestroy() {
  if (MultiplierStepViewModel* viewModel = viewModel_.get())
    viewModel->PropertyChanged.Remove(Listener(this, &MultiplierStepView::OnPropertyChanged));
}

void MultiplierStepView::OnPropertyChanged(const ZIDeroRor::UI::SimpleMVVM::INotifyPropertyChanged*,
                                           const ZIDeroRor::UI::SimpleMVVM::PropertyChangedEventArgs& args) {
  if (args.PropertyName != "CurMultiplier") return;
  if (const MultiplierStepViewModel* viewModel = viewModel_.get()) OnHighlight(multiplier == viewModel->CurMultiplier());
}

void MultiplierStepView::OnHighlight(bool on) {
  if (highlightObj != nullptr) highlightObj->SetActive(on);
  if (normalObj != nullptr) normalObj->SetActive(!on);
  // Later siblings are drawn on top; this also changes the child order of the row.
  if (on) gameObject().SetAsLastSibling();
}

void MultiplierStepViewModel::Init(int multiplier) {
  for (MultiplierStepView* view : multiplierStepViews)
    if (view != nullptr) view->SetUp(*this);
  // Set after the views have subscribed, or they would miss the change and stay unhighlighted.
  SetCurMultiplier(multiplier);
}

}  // namespace Velmora::Features::GoodDelivery
