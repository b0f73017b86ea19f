#pragma once
// PopupGoodDeliveryGame: the good delivery's popup: the time left, the
// multiplier steps with the next win's highlighted, the bar and text of the
// progress toward the next chest ("12/30"), that chest (pulsing, its rewards
// in a bubble on a tap), and the milestones (the last on top). The first
// visit in an event marks the join and opens the rules; reached milestones
// are then claimed in one chest (the bar fills first), opened over it.
// Template children: Timer, Steps, Progress, ProgressBar, MainChest,
// Milestones, CloseButton, TutorialButton.

#include <any>

#include "engine/tasks/task.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphics.hpp"
#include "engine/ui/slider.hpp"
#include "game/features/good_delivery/good_delivery_milestone_scroller_controller.hpp"
#include "game/features/good_delivery/goods_delivery_main_chest.hpp"
#include "game/features/good_delivery/multiplier_step_view_model.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/ui/base_popup.hpp"

namespace Velmora::Features::GoodDelivery {

class PopupGoodDeliveryGame : public ZIDeroRor::UI::BasePopup {
 public:
  static constexpr float kBarSeconds = 0.75f;

  GoodDeliveryMilestoneScrollerController* mileStoneScrollerController = nullptr;
  MultiplierStepViewModel* multiplierStepViewModel = nullptr;
  engine::Button* btnClose = nullptr;
  engine::Button* btnTutorial = nullptr;
  engine::Text* timerTxt = nullptr;
  engine::Text* txtCurProgressVal = nullptr;
  engine::Slider* curMilestoneProgress = nullptr;
  std::string spriteChestClosed = "chest_closed";
  std::string spriteChestOpen = "chest_open";
  GoodsDeliveryMainChest* goodsDeliveryMainChest = nullptr;

  void Show(std::any data) override;
  void Hide() override;
  void OnClickClose() { Hide(); }
  void OpenTutorial();
  // Its showing (first visit, claim) has run to its end.
  bool IsSettled() const { return settled_; }

 private:
  engine::Task<void> Showing(int showing);
  engine::Task<void> PlayClaimBoxAnim(std::vector<GoodDeliveryMilestoneData> milestones, int showing);
  void UpdateCurrentMilestoneProgress();
  void SetLastMilestoneProgress();
  // The bar's value tweened to `to` (its name on the bar: "ProgressFill").
  engine::Tween FillBar(float to);
  void UpdateTimer();

  int showing_ = 0;
  bool settled_ = false;
};

// The rules of the delivery, shown on the first visit of each event. Its
// authored actions run as it shows and after it hides.
class PopupGoodDeliveryTutorial : public ZIDeroRor::UI::BasePopup {
 public:
  MulticastEvent<> OnShowed;
  MulticastEvent<> OnHide;

  void Show(std::any data) override;
  void Hide() override;
  void OnClickClose();
};

}  // namespace Velmora::Features::GoodDelivery
