/*
 * Offers the lose-progress row three commands, each built on first request and allowed only while
 * a streak is at stake. The slide counter links them: showing the warning raises it, and playing
 * on or giving up sets it back to 0.
 */
#include "game/features/leagues/league_lose_progress_view_model.hpp"

#include "game/features/leagues/leagues_manager.hpp"

namespace Velmora::Features::Leagues {

void LeagueLoseProgressViewModel::Awake() {
  if (LeaguesManager::HasInstance()) _leaguesManager = LeaguesManager::Instance();
}

bool LeagueLoseProgressViewModel::HasWinStreak() const {
  // The handle is resolved on every call, so a manager that was never there or has since gone
  // counts as no streak.
  const LeaguesManager* leagues = _leaguesManager.get();
  return leagues != nullptr && leagues->IsActive() && leagues->CurrentWinStreak() > 0;
}

LeagueLoseProgressViewModel::RelayCommand& LeagueLoseProgressViewModel::OnSwipeToShowLoseProgressCommand() {
  // Built once and kept in the member, so the returned reference stays valid for the view model's
  // lifetime. The count in the condition lets the warning slide in once until the player decides.
  if (!_onSwipeToShowLoseProgressCommand)
    _onSwipeToShowLoseProgressCommand.emplace([this] { OnExecuteSwipeToShowMagmaProgressCommand(); },
                                              [this] { return HasWinStreak() && _userTryToGiveUpCount == 0; });
  return *_onSwipeToShowLoseProgressCommand;
}

LeagueLoseProgressViewModel::RelayCommand& LeagueLoseProgressViewModel::OnPlayOnCommand() {
  if (!_onPlayOnCommand) _onPlayOnCommand.emplace([this] { OnExecutePlayOn(); }, [this] { return HasWinStreak(); });
  return *_onPlayOnCommand;
}

LeagueLoseProgressViewModel::RelayCommand& LeagueLoseProgressViewModel::OnGiveUpCommand() {
  if (!_onGiveUpCommand) _onGiveUpCommand.emplace([this] { OnExecuteGiveUp(); }, [this] { return HasWinStreak(); });
  return *_onGiveUpCommand;
}

void LeagueLoseProgressViewModel::OnExecuteSwipeToShowMagmaProgressCommand() {
  UI::SlideLoseProgress(view, *this, true);
  // From here the swipe command's condition fails until one of the other two commands resets the
  // count.
  ++_userTryToGiveUpCount;
}

void LeagueLoseProgressViewModel::OnExecutePlayOn() {
  _userTryToGiveUpCount = 0;
  UI::SlideLoseProgress(view, *this, false);
}

void LeagueLoseProgressViewModel::OnExecuteGiveUp() {
  UI::SlideLoseProgress(view, *this, false);
  // Once the streak is 0, HasWinStreak is false and none of the three commands applies.
  if (LeaguesManager* leagues = _leaguesManager.get()) leagues->ResetWinStreak();
  _userTryToGiveUpCount = 0;
}

}  // namespace Velmora::Features::Leagues
