#pragma once
// The league panel of the lose-progress row: the win streak drops to 0 when
// the level is given up.

#include "game/ui/lose_progress_view_model.hpp"

namespace Velmora::Features::Leagues {

class LeagueLoseProgressViewModel : public UI::LoseProgressViewModel {
 public:
  static bool HasWinStreak();

 protected:
  bool IsAtStake() const override { return HasWinStreak(); }
  void GiveUpProgress() override;
};

}  // namespace Velmora::Features::Leagues
