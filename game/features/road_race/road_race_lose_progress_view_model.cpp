/*
 * Drives the warning that giving up the level also loses the race, through three commands that
 * apply only while a joined race can still be lost. The first give-up attempt slides the warning
 * in and raises a counter; playing on or giving up slides it out and clears the counter. Giving up
 * also marks the race as failed in the manager.
 */
#include "game/features/road_race/road_race_lose_progress_view_model.hpp"

#include "game/features/road_race/road_race_manager.hpp"

namespace Velmora::Features::RoadRace {

void RoadRaceLoseProgressViewModel::Awake() {
  _roadRaceManager = RoadRaceManager::HasInstance() ? RoadRaceManager::Instance() : nullptr;
}

bool RoadRaceLoseProgressViewModel::IsShowLoseProgressWarning() const {
  const RoadRaceManager* race = _roadRaceManager.get();
  return race != nullptr && race->IsShowLoseProgressWarning();
}

RoadRaceLoseProgressViewModel::RelayCommand& RoadRaceLoseProgressViewModel::OnSwipeToShowLoseProgressCommand() {
  // Built on first use and then reused, so callers share one command. The count must be 0, so the
  // warning slides in once and a second try goes past it until the counter is cleared.
  if (!_onSwipeToShowLoseProgressCommand)
    _onSwipeToShowLoseProgressCommand.emplace([this] { OnExecuteSwipeToShowMagmaProgressCommand(); },
                                              [this] { return IsShowLoseProgressWarning() && _userTryToGiveUpCount == 0; });
  return *_onSwipeToShowLoseProgressCommand;
}

RoadRaceLoseProgressViewModel::RelayCommand& RoadRaceLoseProgressViewModel::OnPlayOnCommand() {
  if (!_onPlayOnCommand)
    _onPlayOnCommand.emplace([this] { OnExecutePlayOn(); }, [this] { return IsShowLoseProgressWarning(); });
  return *_onPlayOnCommand;
}

RoadRaceLoseProgressViewModel::RelayCommand& RoadRaceLoseProgressViewModel::OnGiveUpCommand() {
  if (!_onGiveUpCommand)
    _onGiveUpCommand.emplace([this] { OnExecuteGiveUp(); }, [this] { return IsShowLoseProgressWarning(); });
  return *_onGiveUpCommand;
}

void RoadRaceLoseProgressViewModel::OnExecuteSwipeToShowMagmaProgressCommand() {
  UI::SlideLoseProgress(view, *this, true);
  ++_userTryToGiveUpCount;
}

void RoadRaceLoseProgressViewModel::OnExecutePlayOn() {
  _userTryToGiveUpCount = 0;
  UI::SlideLoseProgress(view, *this, false);
}

void RoadRaceLoseProgressViewModel::OnExecuteGiveUp() {
  UI::SlideLoseProgress(view, *this, false);
  // Once the race is failed the warning no longer applies, so all three commands' conditions turn
  // false.
  if (RoadRaceManager* race = _roadRaceManager.get()) race->SetEventFailed();
  _userTryToGiveUpCount = 0;
}

}  // namespace Velmora::Features::RoadRace
