#pragma once
// The good-delivery panel of the lose-progress row: a raised multiplier
// drops back to 1 when the level is given up. Its text shows the multiplier
// at stake.

#include "engine/ui/graphics.hpp"
#include "game/ui/lose_progress_view_model.hpp"

namespace Velmora::Features::GoodDelivery {

class GoodDeliveryLoseProgressViewModel : public UI::LoseProgressViewModel {
 public:
  // Authored: the multiplier's label ("x2").
  engine::Text* multiplierText = nullptr;

 protected:
  bool IsAtStake() const override;
  bool IsInPlay() const override;
  void RefreshBeforeWarning() override;
  void GiveUpProgress() override;
};

}  // namespace Velmora::Features::GoodDelivery
