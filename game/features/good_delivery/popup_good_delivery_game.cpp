/*
 * Runs the event popup as one asynchronous sequence per showing: load the milestones and
 * multiplier, show the rules on a first visit, claim what has been reached, then draw the progress
 * bar. Show starts a sequence and Hide abandons it, both by raising showing_. The sequence carries
 * the number it began with and stops after a wait when the two differ. The manager is looked up
 * afresh after a wait because it may be gone by then. The tutorial popup wraps the base show and
 * hide with its two events.
 */
#include "game/features/good_delivery/popup_good_delivery_game.hpp"

#include <algorithm>
#include <string>

#include "engine/tasks/awaitables.hpp"
#include "engine/tween/tweens.hpp"
#include "game/features/good_delivery/good_delivery_manager.hpp"
#include "game/features/good_delivery/good_delivery_time_based_event.hpp"
#include "game/features/good_delivery/popup_open_chest.hpp"
#include "game/ui/popup_header.hpp"
#include "kit/core/game_updater.hpp"
#include "kit/core/listener.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Features::GoodDelivery {

namespace {

GoodDeliveryManager* Delivery() { return GoodDeliveryManager::HasInstance() ? GoodDeliveryManager::Instance() : nullptr; }
ZIDeroRor::UI::BaseUIManager* Ui() { return ZIDeroRor::UI::BaseUIManager::Existing(); }

}  // namespace

void PopupGoodDeliveryGame::Show(std::any data) {
  // Removed first so that a second Show with no Hide in between leaves one subscription, not two.
  GameUpdater::OnSecondTick.Remove(Listener(this, &PopupGoodDeliveryGame::UpdateTimer));
  GameUpdater::OnSecondTick.Add(Listener(this, &PopupGoodDeliveryGame::UpdateTimer));
  UpdateTimer();
  BasePopup::Show(std::move(data));
  UI::PopupHeader::Switch(UI::PopupHeader::None(), true);
  // Cleared before Showing starts, because Showing is what sets it again.
  settled_ = false;
  Showing(++showing_).Forget();
}

engine::Task<void> PopupGoodDeliveryGame::Showing(int showing) {
  GoodDeliveryManager* delivery = Delivery();
  if (delivery == nullptr) co_return;
  if (mileStoneScrollerController != nullptr) mileStoneScrollerController->LoadData(true);
  if (multiplierStepViewModel != nullptr) multiplierStepViewModel->SetCurMultiplier(delivery->CurrentMultiplier());
  // The flag is true once the event has been opened, so the negated test picks the first visit.
  // The join is marked before the wait, so leaving while the rules are up still counts as a visit.
  if (!delivery->IsFirstTimeJoin()) {
    delivery->SetFirstTimeJoinCompleted();
    if (ZIDeroRor::UI::BaseUIManager* ui = Ui()) co_await ui->ShowPopupAndWaitForHideAsync<PopupGoodDeliveryTutorial>();
    delivery = Delivery();  // the wait may outlive the scene
    if (showing != showing_ || delivery == nullptr) co_return;
  }
  std::vector<GoodDeliveryMilestoneData> claimable;
  if (delivery->IsExistClaimableReward(claimable))
    co_await PlayClaimBoxAnim(std::move(claimable), showing);
  else
    UpdateCurrentMilestoneProgress();
  // A showing that was hidden or replaced leaves the flag alone; it now belongs to the newer one.
  if (showing == showing_) settled_ = true;
}

engine::Task<void> PopupGoodDeliveryGame::PlayClaimBoxAnim(std::vector<GoodDeliveryMilestoneData> milestones, int showing) {
  if (txtCurProgressVal != nullptr) txtCurProgressVal->gameObject().SetActive(false);
  // With a range of 0 to 1 the animation fills the whole bar whatever the milestone's count;
  // UpdateCurrentMilestoneProgress sets the real range afterwards.
  if (curMilestoneProgress != nullptr) {
    curMilestoneProgress->SetMinValue(0);
    curMilestoneProgress->SetMaxValue(1);
    curMilestoneProgress->SetValue(0);
  }
  const engine::Tween fill = FillBar(1);
  co_await fill.AwaitCompletion();
  GoodDeliveryManager* delivery = Delivery();
  // Hiding during the fill ends the sequence here, before ClaimReward, so this showing claims
  // nothing. Past this point the rewards are granted, and a later exit skips only the display.
  if (delivery == nullptr || showing != showing_) co_return;
  std::vector<ZIDeroRor::Data::Item> granted = delivery->ClaimReward(milestones);
  co_await engine::Delay(100, true);
  if (showing != showing_) co_return;
  if (curMilestoneProgress != nullptr) curMilestoneProgress->SetValue(0);
  if (mileStoneScrollerController != nullptr) mileStoneScrollerController->LoadData(true);
  // Named, not a temporary of the awaited call: the compiler's coroutines
  // mishandle those.
  std::any chest = PopupOpenChestData{std::move(granted), spriteChestClosed, spriteChestOpen, 2};
  if (ZIDeroRor::UI::BaseUIManager* ui = Ui()) co_await ui->ShowPopupAndWaitForHideAsync<PopupOpenChest>(chest);
  if (showing != showing_) co_return;
  // Turned on before the redraw, which hides it again at the last milestone.
  if (txtCurProgressVal != nullptr) txtCurProgressVal->gameObject().SetActive(true);
  UpdateCurrentMilestoneProgress();
}

engine::Tween PopupGoodDeliveryGame::FillBar(float to) {
  // Without a bar the caller still gets a tween, of zero length and with no effect, so it can be
  // awaited in the same way.
  if (curMilestoneProgress == nullptr) return engine::Tweens::Float(0, 0, 0, [](float) {});
  engine::Tweens::KillTarget(curMilestoneProgress);
  // The tween's callback goes through a handle, since the slider may be destroyed while the tween
  // is still running.
  engine::Handle<engine::Slider> bar(curMilestoneProgress);
  return engine::Tweens::Float(curMilestoneProgress->value(), to, kBarSeconds,
                               [bar](float value) {
                                 if (engine::Slider* alive = bar.get()) alive->SetValue(value);
                               })
      .SetId(engine::TweenId(std::string("ProgressFill")))
      .SetTarget(curMilestoneProgress);
}

void PopupGoodDeliveryGame::SetLastMilestoneProgress() {
  if (curMilestoneProgress == nullptr) return;
  // A fill still running would overwrite the full value on its next step.
  engine::Tweens::KillTarget(curMilestoneProgress);
  curMilestoneProgress->SetMinValue(0);
  curMilestoneProgress->SetMaxValue(1);
  curMilestoneProgress->SetValue(1);
}

void PopupGoodDeliveryGame::UpdateCurrentMilestoneProgress() {
  GoodDeliveryManager* delivery = Delivery();
  if (delivery == nullptr) return;
  const MilestoneProgressProvider& milestones = delivery->Milestones();
  const std::optional<GoodDeliveryMilestoneData> current = milestones.GetCurrentMilestone();
  if (goodsDeliveryMainChest != nullptr) goodsDeliveryMainChest->Setup(milestones.GetNextMilestone());
  // No current milestone is treated like the last one: a full bar and no text. The main chest is
  // set up before this test, so it is refreshed in that case too.
  const bool last = !current || current->IsLastMilestone;
  if (txtCurProgressVal != nullptr) txtCurProgressVal->gameObject().SetActive(!last);
  if (last) {
    SetLastMilestoneProgress();
    return;
  }
  const int progress = delivery->CurProgressValue();
  if (curMilestoneProgress != nullptr) {
    curMilestoneProgress->SetMinValue(0);
    curMilestoneProgress->SetValue(0);
    curMilestoneProgress->SetMaxValue(static_cast<float>(current->NextMilestoneValue));
    // The bar counts from 0, not from the milestone's start. With start 10 and next 30, a progress
    // of 12 fills to 12, and 35 stops at 30. std::clamp needs the start to be no greater than the
    // next value.
    FillBar(static_cast<float>(std::clamp(progress, current->StartMilestoneValue, current->NextMilestoneValue)));
  }
  if (txtCurProgressVal != nullptr)
    txtCurProgressVal->text = std::to_string(progress) + "/" + std::to_string(current->NextMilestoneValue);
}

void PopupGoodDeliveryGame::UpdateTimer() {
  GoodDeliveryManager* delivery = Delivery();
  if (timerTxt != nullptr && delivery != nullptr && delivery->goodDeliveryTimeBasedEvent != nullptr)
    timerTxt->text = delivery->goodDeliveryTimeBasedEvent->GetRemainingTime();
}

void PopupGoodDeliveryGame::Hide() {
  BasePopup::Hide();
  // Makes a sequence still waiting on a tween, delay or popup stop when it resumes, so it cannot
  // claim or redraw for a closed popup.
  ++showing_;
  GameUpdater::OnSecondTick.Remove(Listener(this, &PopupGoodDeliveryGame::UpdateTimer));
  if (goodsDeliveryMainChest != nullptr) goodsDeliveryMainChest->StopPulse();
  UI::PopupHeader::Switch(UI::PopupHeader::Home(), true);
}

void PopupGoodDeliveryGame::OpenTutorial() {
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  if (ZIDeroRor::UI::BaseUIManager* ui = Ui()) ui->ShowPopup<PopupGoodDeliveryTutorial>().Forget();
}

void PopupGoodDeliveryTutorial::Show(std::any data) {
  OnShowed.Invoke();
  BasePopup::Show(std::move(data));
}

void PopupGoodDeliveryTutorial::Hide() {
  BasePopup::Hide();
  OnHide.Invoke();
}

void PopupGoodDeliveryTutorial::OnClickClose() {
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  Hide();
}

}  // namespace Velmora::Features::GoodDelivery
