#pragma once
// The road-race panel of the lose-progress row: a joined race that is still
// run is lost by giving the level up.

#include "game/ui/lose_progress_view_model.hpp"

namespace Velmora::Features::RoadRace {

class RoadRaceLoseProgressViewModel : public UI::LoseProgressViewModel {
 protected:
  bool IsAtStake() const override;
  void GiveUpProgress() override;
};

}  // namespace Velmora::Features::RoadRace
