#pragma once
// The road-race panel of the lose-progress row: a joined race that is still
// run is lost by giving the level up. The view model decides whether the
// warning applies and what playing on and giving up do; its view holds the
// row's slide. The manager is taken when the panel is created.

#include <optional>

#include "game/ui/lose_progress_panel.hpp"

namespace Velmora::Features::RoadRace {

class RoadRaceManager;
class RoadRaceLoseProgressView;

class IRoadRaceLoseProgressViewModel : public UI::ILoseProgressViewModel {};

class RoadRaceLoseProgressViewModel : public ZIDeroRor::UI::SimpleMVVM::SimpleBindingViewModel,
                                      public IRoadRaceLoseProgressViewModel {
 public:
  RoadRaceLoseProgressView* view = nullptr;

  RelayCommand& OnSwipeToShowLoseProgressCommand() override;
  RelayCommand& OnPlayOnCommand() override;
  RelayCommand& OnGiveUpCommand() override;

  void OnExecuteSwipeToShowMagmaProgressCommand();
  void OnExecutePlayOn();
  void OnExecuteGiveUp();
  // Slides of the warning since the last play-on or give-up.
  int UserTryToGiveUpCount() const { return _userTryToGiveUpCount; }

 protected:
  void Awake() override;

 private:
  bool IsShowLoseProgressWarning() const;

  engine::Handle<RoadRaceManager> _roadRaceManager;
  int _userTryToGiveUpCount = 0;
  std::optional<RelayCommand> _onSwipeToShowLoseProgressCommand;
  std::optional<RelayCommand> _onPlayOnCommand;
  std::optional<RelayCommand> _onGiveUpCommand;
};

class RoadRaceLoseProgressView : public UI::LoseProgressView<RoadRaceLoseProgressViewModel> {};

}  // namespace Velmora::Features::RoadRace
