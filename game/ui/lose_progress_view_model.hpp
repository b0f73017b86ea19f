#pragma once
// LoseProgressViewModel: one panel of the lose-progress row, the warning
// about one live event's progress that giving a level up would cost. The
// panel is a child of the row; its place among its siblings is the index it
// slides the row to. Its warning count arms it: a panel warns once, until a
// play-on or a give-up resets the count.
// The steps below are how a popup drives its panels, always in the row's
// order (the features', as the feature list names them: road race, good
// delivery, league, season pass).

#include <vector>

#include "engine/core/component.hpp"
#include "game/ui/switch_lose_progress_panel_animation.hpp"
#include "kit/ui/simple_mvvm.hpp"

namespace Velmora::UI {

class LoseProgressViewModel : public engine::Component {
 public:
  using RelayCommand = ZIDeroRor::UI::SimpleMVVM::RelayCommand;

  int userTryToGiveUpCount = 0;

  RelayCommand& OnSwipeToShowLoseProgressCommand() { return swipe_; }
  RelayCommand& OnPlayOnCommand() { return playOn_; }
  RelayCommand& OnGiveUpCommand() { return giveUp_; }

  // The row this panel stands in (its parent's), or null.
  SwitchLoseProgressPanelAnimation* Row() const;

 protected:
  // Something of the feature is at stake: the panel may warn.
  virtual bool IsAtStake() const = 0;
  // The feature is in play: play-on and give-up apply (as a rule the same).
  virtual bool IsInPlay() const { return IsAtStake(); }
  // Just before the warning slides in.
  virtual void RefreshBeforeWarning() {}
  // The cost of giving up.
  virtual void GiveUpProgress() {}

 private:
  void Slide(bool activate);

  RelayCommand swipe_{[this] {
                        RefreshBeforeWarning();
                        Slide(true);
                        ++userTryToGiveUpCount;
                      },
                      [this] { return IsAtStake() && userTryToGiveUpCount == 0; }};
  RelayCommand playOn_{[this] {
                         userTryToGiveUpCount = 0;
                         Slide(false);
                       },
                       [this] { return IsInPlay(); }};
  RelayCommand giveUp_{[this] {
                         Slide(false);
                         GiveUpProgress();
                         userTryToGiveUpCount = 0;
                       },
                       [this] { return IsInPlay(); }};
};

using LoseProgressPanels = std::vector<LoseProgressViewModel*>;

namespace LoseProgressSteps {

// Each panel shows (alpha 1) when it may warn, else it keeps its place unseen.
void Show(const LoseProgressPanels& panels);
// The first panel that may warn slides in; false when none may.
bool Warn(const LoseProgressPanels& panels);
void GiveUp(const LoseProgressPanels& panels);
void PlayOn(const LoseProgressPanels& panels);

}  // namespace LoseProgressSteps

}  // namespace Velmora::UI
