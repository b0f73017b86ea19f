/*
 * Slides the lose-progress row in and out through three commands that share one count of give-up
 * attempts. A swipe shows the warning and raises the count; play on and give up both hide it and
 * put the count back to 0. Each command is built on first request and then reused, and its
 * condition asks for a running season.
 */
#include "game/features/master_pass/car_pass_lose_progress_view_model.hpp"

#include "game/features/master_pass/master_pass_manager.hpp"

namespace Velmora::Features::MasterPass {

bool CarPassLoseProgressViewModel::IsEventOnGoing() {
  return MasterPassManager::HasInstance() && MasterPassManager::Instance()->IsEventOngoing();
}

CarPassLoseProgressViewModel::RelayCommand& CarPassLoseProgressViewModel::OnSwipeToShowLoseProgressCommand() {
  if (!_onSwipeToShowLoseProgressCommand)
    _onSwipeToShowLoseProgressCommand.emplace(
        [this] {
          UI::SlideLoseProgress(view, *this, true);
          // At 1 the condition below turns false, so another swipe has to wait until play on or
          // give up resets the count.
          ++_userTryToGiveUpCount;
        },
        [this] { return IsEventOnGoing() && _userTryToGiveUpCount == 0; });
  return *_onSwipeToShowLoseProgressCommand;
}

CarPassLoseProgressViewModel::RelayCommand& CarPassLoseProgressViewModel::OnPlayOnCommand() {
  if (!_onPlayOnCommand)
    _onPlayOnCommand.emplace(
        [this] {
          _userTryToGiveUpCount = 0;
          UI::SlideLoseProgress(view, *this, false);
        },
        [] { return IsEventOnGoing(); });
  return *_onPlayOnCommand;
}

CarPassLoseProgressViewModel::RelayCommand& CarPassLoseProgressViewModel::OnGiveUpCommand() {
  if (!_onGiveUpCommand)
    _onGiveUpCommand.emplace(
        [this] {
          UI::SlideLoseProgress(view, *this, false);
          _userTryToGiveUpCount = 0;
        },
        [] { return IsEventOnGoing(); });
  return *_onGiveUpCommand;
}

}  // namespace Velmora::Features::MasterPass
