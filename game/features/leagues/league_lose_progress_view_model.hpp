#pragma once
// The league panel of the lose-progress row: the win streak drops to 0 when
// the level is given up. The view model decides whether the warning applies
// and what playing on and giving up do; its view holds the row's slide. The
// manager is taken when the panel is created, when there is one.

#include <optional>

#include "game/ui/lose_progress_panel.hpp"

namespace Velmora::Features::Leagues {

class LeaguesManager;
class LeagueLoseProgressView;

class ILeagueLoseProgressViewModel : public UI::ILoseProgressViewModel {};

class LeagueLoseProgressViewModel : public ZIDeroRor::UI::SimpleMVVM::SimpleBindingViewModel,
                                    public ILeagueLoseProgressViewModel {
 public:
  LeagueLoseProgressView* view = nullptr;

  RelayCommand& OnSwipeToShowLoseProgressCommand() override;
  RelayCommand& OnPlayOnCommand() override;
  RelayCommand& OnGiveUpCommand() override;

  // A league runs and its streak is above 0.
  bool HasWinStreak() const;
  void OnExecuteSwipeToShowMagmaProgressCommand();
  void OnExecutePlayOn();
  void OnExecuteGiveUp();
  // Slides of the warning since the last play-on or give-up.
  int UserTryToGiveUpCount() const { return _userTryToGiveUpCount; }

 protected:
  void Awake() override;

 private:
  engine::Handle<LeaguesManager> _leaguesManager;
  int _userTryToGiveUpCount = 0;
  std::optional<RelayCommand> _onSwipeToShowLoseProgressCommand;
  std::optional<RelayCommand> _onPlayOnCommand;
  std::optional<RelayCommand> _onGiveUpCommand;
};

class LeagueLoseProgressView : public UI::LoseProgressView<LeagueLoseProgressViewModel> {};

}  // namespace Velmora::Features::Leagues
