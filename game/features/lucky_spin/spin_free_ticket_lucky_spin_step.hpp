#pragma once
// SpinFreeTicketLuckySpinStep: the hand on the wheel popup's free-spin
// button once the popup's show has ended; the popup's close, coin-spin and
// advert-spin buttons stay inert until the free spin is tapped. No popup:
// done at once. It neither dims nor lifts.

#include <cstdint>
#include <memory>

#include "engine/core/object.hpp"
#include "game/features/lucky_spin/popup_lucky_spin.hpp"
#include "game/tutorials/feature_tutorial_steps.hpp"

namespace Velmora::Features::LuckySpin {

class SpinFreeTicketLuckySpinStep : public Tutorials::TutorialStepBase {
 public:
  void StartStep() override;
  void Clear() override;
  void OnClickedFreeSpinBtn_CompleteStep();

 private:
  engine::Task<void> PointAtFreeSpin(int run);
  engine::Handle<PopupLuckySpin> popup_;
  std::uint64_t listener_ = 0;
  bool listening_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Velmora::Features::LuckySpin
