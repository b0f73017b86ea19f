#pragma once
// The season-pass panel of the lose-progress row: it warns while a season
// runs; giving up costs the pass nothing, the row only slides back. Its view
// holds the row's slide.

#include <optional>

#include "game/ui/lose_progress_panel.hpp"

namespace Velmora::Features::MasterPass {

class CarPassLoseProgressView;

class CarPassLoseProgressViewModel : public ZIDeroRor::UI::SimpleMVVM::SimpleBindingViewModel,
                                     public UI::ILoseProgressViewModel {
 public:
  CarPassLoseProgressView* view = nullptr;

  RelayCommand& OnSwipeToShowLoseProgressCommand() override;
  RelayCommand& OnPlayOnCommand() override;
  RelayCommand& OnGiveUpCommand() override;

  // The season pass manager exists and its season is ongoing.
  static bool IsEventOnGoing();

 private:
  int _userTryToGiveUpCount = 0;
  std::optional<RelayCommand> _onSwipeToShowLoseProgressCommand;
  std::optional<RelayCommand> _onPlayOnCommand;
  std::optional<RelayCommand> _onGiveUpCommand;
};

class CarPassLoseProgressView : public UI::LoseProgressView<CarPassLoseProgressViewModel> {};

}  // namespace Velmora::Features::MasterPass
