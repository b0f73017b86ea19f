#pragma once
// PopupGoodDeliveryGame: the good delivery's popup: the time left, the
// multiplier steps with the next win's highlighted, the progress toward the
// next chest ("12/30"), that chest, and the milestones (the last on top). The
// first visit in an event marks the join and opens the rules; reached
// milestones are then claimed in one chest, opened over it.
// Template children: Timer, Steps, Progress, MainChest, Milestones,
// CloseButton, TutorialButton.

#include <any>

#include "engine/tasks/task.hpp"
#include "engine/ui/graphics.hpp"
#include "game/features/good_delivery/milestone_progress_provider.hpp"
#include "game/features/good_delivery/multiplier_step_view_model.hpp"
#include "kit/ui/base_popup.hpp"

namespace Velmora::Features::GoodDelivery {

class PopupGoodDeliveryGame : public ZIDeroRor::UI::BasePopup {
 public:
  MultiplierStepViewModel* multiplierStepViewModel = nullptr;
  engine::Text* timerTxt = nullptr;
  engine::Text* txtCurProgressVal = nullptr;
  engine::Text* txtMainChest = nullptr;
  engine::GameObject* milestoneList = nullptr;
  std::string spriteChestClosed = "chest_closed";
  std::string spriteChestOpen = "chest_open";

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
  void LoadMilestones();
  void UpdateTimer();

  int showing_ = 0;
  bool settled_ = false;
};

// The rules of the delivery, shown on the first visit of each event.
class PopupGoodDeliveryTutorial : public ZIDeroRor::UI::BasePopup {
 public:
  void OnClickClose();
};

}  // namespace Velmora::Features::GoodDelivery
