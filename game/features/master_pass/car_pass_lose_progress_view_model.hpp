#pragma once
// The season-pass panel of the lose-progress row: it warns while a season
// runs; giving up costs the pass nothing, the row only slides back.

#include "game/ui/lose_progress_view_model.hpp"

namespace Velmora::Features::MasterPass {

class CarPassLoseProgressViewModel : public UI::LoseProgressViewModel {
 protected:
  bool IsAtStake() const override;
};

}  // namespace Velmora::Features::MasterPass
