#pragma once
// MultiplierStepViewModel: the row of multiplier steps (1, 5, 10, 25, 100)
// with the step of the next win highlighted and drawn over its neighbours;
// the event popup and the lose-progress warning both show it.

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "kit/ui/simple_mvvm.hpp"

namespace Velmora::Features::GoodDelivery {

class MultiplierStepViewModel;

class MultiplierStepView : public engine::Component {
 public:
  engine::GameObject* highlightObj = nullptr;
  engine::GameObject* normalObj = nullptr;
  int multiplier = 1;  // the step this view stands for

  void SetUp(MultiplierStepViewModel& viewModel);
  void OnHighlight(bool on);
  bool IsHighlighted() const { return highlightObj != nullptr && highlightObj->activeSelf(); }

 protected:
  void OnDestroy() override;

 private:
  void OnPropertyChanged(const ZIDeroRor::UI::SimpleMVVM::INotifyPropertyChanged*,
                         const ZIDeroRor::UI::SimpleMVVM::PropertyChangedEventArgs& args);
  engine::Handle<MultiplierStepViewModel> viewModel_;
};

class MultiplierStepViewModel : public ZIDeroRor::UI::SimpleMVVM::SimpleBindingViewModel {
 public:
  std::vector<MultiplierStepView*> multiplierStepViews;

  // Every view set up, the current step 1.
  void Init(int multiplier);
  int CurMultiplier() const { return curMultiplier_; }
  void SetCurMultiplier(int value) { SetProperty(curMultiplier_, value, "CurMultiplier"); }

 private:
  int curMultiplier_ = 0;
};

}  // namespace Velmora::Features::GoodDelivery
