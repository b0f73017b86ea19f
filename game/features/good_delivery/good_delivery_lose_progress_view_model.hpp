#pragma once
// The good-delivery panel of the lose-progress row: a raised multiplier
// drops back to 1 when the level is given up. Its row of multiplier steps
// shows the multiplier at stake.

#include "game/features/good_delivery/multiplier_step_view_model.hpp"
#include "game/ui/lose_progress_view_model.hpp"

namespace Velmora::Features::GoodDelivery {

class GoodDeliveryLoseProgressViewModel : public UI::LoseProgressViewModel {
 public:
  // Authored: the steps, the current one highlighted.
  MultiplierStepViewModel* multiplierStepViewModel = nullptr;

 protected:
  bool IsAtStake() const override;
  bool IsInPlay() const override;
  void RefreshBeforeWarning() override;
  void GiveUpProgress() override;
};

}  // namespace Velmora::Features::GoodDelivery
