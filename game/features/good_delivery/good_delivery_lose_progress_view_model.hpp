#pragma once
// The good-delivery panel of the lose-progress row: a raised multiplier
// drops back to 1 when the level is given up. Its row of multiplier steps
// shows the multiplier at stake. The view model decides whether the warning
// applies and what playing on and giving up do; its view holds the row's
// slide. The manager is taken when the panel is created.

#include <optional>

#include "game/features/good_delivery/multiplier_step_view_model.hpp"
#include "game/ui/lose_progress_panel.hpp"

namespace Velmora::Features::GoodDelivery {

class GoodDeliveryManager;
class GoodDeliveryLoseProgressView;

class IGoodDeliveryLoseProgressViewModel : public UI::ILoseProgressViewModel {};

class GoodDeliveryLoseProgressViewModel : public ZIDeroRor::UI::SimpleMVVM::SimpleBindingViewModel,
                                          public IGoodDeliveryLoseProgressViewModel {
 public:
  GoodDeliveryLoseProgressView* view = nullptr;
  // Authored: the steps, the current one highlighted.
  MultiplierStepViewModel* multiplierStepViewModel = nullptr;

  RelayCommand& OnSwipeToShowLoseProgressCommand() override;
  RelayCommand& OnPlayOnCommand() override;
  RelayCommand& OnGiveUpCommand() override;

  void OnExecuteSwipeToShowLoseProgressCommand();
  void OnExecutePlayOn();
  void OnExecuteGiveUp();
  // Slides of the warning since the last play-on or give-up.
  int UserTryToGiveUpCount() const { return _userTryToGiveUpCount; }

 protected:
  void Awake() override;

 private:
  bool IsEventActive() const;
  // Active, a raised multiplier, the last milestone still ahead.
  bool HasProgressAtStake() const;

  engine::Handle<GoodDeliveryManager> _goodDeliveryManager;
  int _userTryToGiveUpCount = 0;
  std::optional<RelayCommand> _onSwipeToShowLoseProgressCommand;
  std::optional<RelayCommand> _onPlayOnCommand;
  std::optional<RelayCommand> _onGiveUpCommand;
};

class GoodDeliveryLoseProgressView : public UI::LoseProgressView<GoodDeliveryLoseProgressViewModel> {};

}  // namespace Velmora::Features::GoodDelivery
