/*
 * Runs the season pass screen: its header, timer, buttons, scrolling and two-phase first-time
 * tutorial. BindDependencies subscribes to the manager and stores the matching undo in
 * DisposeHandler, which a new bind or the screen's destruction runs. Show and Hide pair up the
 * second tick, the header and the banner broadcasts, while the listeners added in Init scroll and
 * reload the track or switch its content off. Tutorial steps push their own undo onto
 * TutorialDisposeHandler, which is emptied on close, on a new bind and on destruction.
 */
#include "game/features/master_pass/screen_master_pass.hpp"

#include <functional>
#include <string>
#include <utility>

#include "engine/tasks/awaitables.hpp"
#include "game/features/events/time_based_event.hpp"
#include "game/features/master_pass/master_pass_manager.hpp"
#include "game/features/master_pass/master_pass_popups.hpp"
#include "game/features/master_pass/scroller_controller.hpp"
#include "game/ui/game_header_builder.hpp"
#include "game/ui/game_header_view.hpp"
#include "kit/core/game_updater.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/screen_tutorial.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Features::MasterPass {

namespace {

using UI::Header::GameHeaderBuilder;
using UI::Header::GameHeaderView;
using UI::Header::HeaderViewType;

void ClickFeedback() { ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact); }

}  // namespace

void ScreenMasterPassProgressUI::OnProgressUpdated_UpdateProgress(int current, int max, int rank) {
  // A maximum of zero or less shows a full bar. 30 of 40 makes the fill 0.75 of MaxProgressWidth;
  // the text keeps the unclamped numbers.
  const float fraction = max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 1.0f;
  if (progressFillRT != nullptr) progressFillRT->sizeDelta.x = std::clamp(fraction, 0.0f, 1.0f) * MaxProgressWidth;
  if (progressTxt != nullptr) progressTxt->text = std::to_string(current) + "/" + std::to_string(max);
  if (rankTxt != nullptr) rankTxt->text = std::to_string(rank);
}

void ScreenMasterPass::Init() {
  BaseScreen::Init();
  OnScreenSpawned.Invoke(this);
  // Built once here and applied again by each Show.
  headerSettings = GameHeaderBuilder::Instance()
                       .Avatar(false)
                       .Coin(false)
                       .Life(false)
                       .ExpandLeft(GameHeaderBuilder::Views({HeaderViewType::Avatar, HeaderViewType::Coin, HeaderViewType::Lives}))
                       .Interact(false)
                       .Build();
  // Lambdas cannot be matched again the way a Listener can, so the returned ids are kept for
  // OnDestroy.
  showHandler_ = OnShow.Add(std::function<void()>([this] { ScrollToCurrentRankAndReloadDataWithAnimation(); }));
  hideHandler_ = OnHide.Add(std::function<void()>([this] { DisableScrollView(); }));
}

void ScreenMasterPass::BindDependencies(MasterPassManager& manager, const Events::ITimerProvider* timeProvider) {
  // The previous binding is undone before manager_ changes. The exchange empties the member before
  // the handler runs, so the same undo cannot run twice.
  if (DisposeHandler) std::exchange(DisposeHandler, nullptr)();
  manager_ = &manager;
  if (scrollController != nullptr) {
    scrollController->runTutorialCleanUps = [this] { RunTutorialCleanUps(); };
    scrollController->BindDependencies(manager);
  }
  timerProvider = timeProvider;
  passItemClaimer = &manager;
  if (progressUI != nullptr)
    manager.OnProgressUpdated.Add(Listener(progressUI, &ScreenMasterPassProgressUI::OnProgressUpdated_UpdateProgress));
  manager.OnNotifyAvailableRewardsCount.Add(Listener(this, &ScreenMasterPass::OnNotifyAvailableRewardsCount_ToggleClaimAllBtn));
  // With premium already owned the button goes at once and no listener is needed; otherwise it
  // stays until the activation event.
  if (manager.Data().IsPremium) {
    if (premiumPassBtnGO != nullptr) premiumPassBtnGO->SetActive(false);
  } else {
    MasterPassManager::OnPremiumPassActivated.Add(Listener(this, &ScreenMasterPass::OnPremiumPassActivated_HidePremiumPassBtn));
  }
  // The flow is started here but waits by itself until the screen is shown. An event that has
  // ended starts no tutorial.
  if (manager.Data().IsFirstTimeEvent && manager.GetEventState() != Status::Ended)
    DoFirstPhaseFirstTimeTutorialFlow(engine::Handle<MasterPassManager>(&manager)).Forget();
  // Handles are captured because the manager or the progress view may be destroyed before this
  // undo runs.
  DisposeHandler = [this, held = engine::Handle<MasterPassManager>(&manager),
                    progress = engine::Handle<ScreenMasterPassProgressUI>(progressUI)] {
    // With the claimer cleared, the claim-all button does nothing more than its click feedback
    // until the next bind.
    passItemClaimer = nullptr;
    if (MasterPassManager* alive = held.get()) {
      if (ScreenMasterPassProgressUI* view = progress.get())
        alive->OnProgressUpdated.Remove(Listener(view, &ScreenMasterPassProgressUI::OnProgressUpdated_UpdateProgress));
      alive->OnNotifyAvailableRewardsCount.Remove(
          Listener(this, &ScreenMasterPass::OnNotifyAvailableRewardsCount_ToggleClaimAllBtn));
    }
    // This event is static and not part of the manager object, so it is unsubscribed even when the
    // manager is gone.
    MasterPassManager::OnPremiumPassActivated.Remove(Listener(this, &ScreenMasterPass::OnPremiumPassActivated_HidePremiumPassBtn));
    RunTutorialCleanUps();
  };
}

void ScreenMasterPass::Show(std::any data) {
  BaseScreen::Show(std::move(data));
  // The flag keeps a second Show without a Hide between from subscribing the timer twice.
  if (!ticking_) GameUpdater::OnSecondTick.Add(Listener(this, &ScreenMasterPass::UpdateTimer));
  ticking_ = true;
  if (GameHeaderView::HasInstance()) {
    GameHeaderView::Instance()->SetGameHeaderSettings(headerSettings, true);
    GameHeaderView::Instance()->HideHeader(0, 0, true, true);
  }
  EnableScrollView();
  OnScreenShow.Invoke();
  ListenerManager::Instance().Broadcast(ListenType::OnSetActiveBannerAd, std::cref(shouldNotShowAds));
}

void ScreenMasterPass::Hide() {
  GameUpdater::OnSecondTick.Remove(Listener(this, &ScreenMasterPass::UpdateTimer));
  ticking_ = false;
  if (GameHeaderView::HasInstance()) GameHeaderView::Instance()->SwitchPreviousHeaderWithAnimation();
  ListenerManager::Instance().Broadcast(ListenType::OnSetActiveBannerAd, std::cref(shouldShowAds));
  BaseScreen::Hide();
}

void ScreenMasterPass::OnClickClose() {
  ClickFeedback();
  Hide();
  // Hide does not end the tutorial itself, so closing in the middle of it must also take down the
  // hand screen and the tutorial's listeners.
  RunTutorialCleanUps();
}

void ScreenMasterPass::OnClickTutorial() {
  ClickFeedback();
  if (auto* ui = ZIDeroRor::UI::BaseUIManager::Existing()) ui->ShowPopup<PopupTutorialMasterPass>().Forget();
}

void ScreenMasterPass::OnClickClaimAll() {
  ClickFeedback();
  if (passItemClaimer != nullptr) passItemClaimer->ClaimAll();
}

void ScreenMasterPass::OnClickActivateGoldPass() {
  if (MasterPassManager::IsPremiumPassActive()) return;
  ClickFeedback();
  if (auto* ui = ZIDeroRor::UI::BaseUIManager::Existing()) ui->ShowPopup<PopupGoldPass>().Forget();
}

void ScreenMasterPass::OnNotifyAvailableRewardsCount_ToggleClaimAllBtn(int count) {
  if (claimAllBtnGO != nullptr) claimAllBtnGO->SetActive(count > 0);
}

void ScreenMasterPass::OnPremiumPassActivated_HidePremiumPassBtn() {
  if (premiumPassBtnGO != nullptr) premiumPassBtnGO->SetActive(false);
}

void ScreenMasterPass::UpdateTimer() {
  if (timerTxt != nullptr && timerProvider != nullptr) timerTxt->text = timerProvider->GetRemainingTime();
}

void ScreenMasterPass::ScrollToCurrentRankAndReloadDataWithAnimation() {
  if (scrollController == nullptr || manager_ == nullptr) return;
  // The rank is limited to a valid row index: with 30 ranks the last is 29, so a current rank of
  // 30 scrolls to 29. The max keeps the upper bound at zero for a configuration without ranks,
  // since clamp needs its bounds in order.
  const int last = std::max(manager_->Config().RankCount() - 1, 0);
  scrollController->ScrollToRankAndAnimUpdateCellViewThenReloadData(std::clamp(manager_->Data().CurrentRank, 0, last), 0.5f)
      .Forget();
}

engine::Task<void> ScreenMasterPass::ScrollToFooterAndReloadData() {
  if (scrollController != nullptr) co_await scrollController->ScrollToFooterAndReloadData(1.0f);
}

void ScreenMasterPass::EnableScrollView() {
  if (scrollController != nullptr && scrollController->scroller != nullptr)
    scrollController->scroller->Content()->SetActive(true);
}

void ScreenMasterPass::DisableScrollView() {
  if (scrollController != nullptr && scrollController->scroller != nullptr)
    scrollController->scroller->Content()->SetActive(false);
}

void ScreenMasterPass::RunTutorialCleanUps() {
  // The list is taken out before it runs, so a clean-up that leads back here finds an empty list
  // and none runs twice.
  std::vector<Events::CustomEventHandler> pending = std::exchange(TutorialDisposeHandler, {});
  for (const Events::CustomEventHandler& cleanUp : pending)
    if (cleanUp) cleanUp();
}

// A member coroutine: it ends with the screen.
engine::Task<void> ScreenMasterPass::DoFirstPhaseFirstTimeTutorialFlow(engine::Handle<MasterPassManager> manager) {
  auto* ui = ZIDeroRor::UI::BaseUIManager::Existing();
  if (ui != nullptr) ui->Block(true);
  std::function<bool()> shown = [this] { return !IsHide(); };
  co_await engine::WaitUntil(std::move(shown));
  if (ui != nullptr) ui->Block(false);
  // The manager may be destroyed while the coroutine waits, so its handle is asked again after the
  // waits; a raw pointer kept across them could dangle.
  MasterPassManager* pass = manager.get();
  if (pass == nullptr) co_return;
  // Tested again because the flag may have changed while waiting for the screen.
  if (pass->Data().IsFirstTimeEvent && ui != nullptr) {
    co_await engine::Delay(100);
    co_await ui->ShowPopupAndWaitForHideAsync<PopupPreviewMasterPass>();
    co_await engine::Delay(100);
    co_await ui->ShowPopupAndWaitForHideAsync<PopupTutorialMasterPass>();
    pass = manager.get();
    if (pass == nullptr) co_return;
    // The second phase waits for a free reward to be claimed. Its undo joins the clean-up list, so
    // closing the screen first cancels it.
    pass->OnClaimedFreePassItem.Add(Listener(this, &ScreenMasterPass::DoSecondPhaseFirstTimeTutorial));
    TutorialDisposeHandler.push_back([this, manager] {
      if (MasterPassManager* alive = manager.get())
        alive->OnClaimedFreePassItem.Remove(Listener(this, &ScreenMasterPass::DoSecondPhaseFirstTimeTutorial));
    });
  }
  pass->data->IsFirstTimeEvent = false;
  pass->CompleteCurrentRank();
  // Saved after both changes, so the cleared first-time flag and the completed rank are stored
  // together.
  pass->data->Save();
  // The completed rank changed the data, so the track scrolls and animates to it once more.
  ScrollToCurrentRankAndReloadDataWithAnimation();
}

// The hand points at the first row whichever rank was claimed, so the arguments are not needed.
void ScreenMasterPass::DoSecondPhaseFirstTimeTutorial(int rank, std::vector<ZIDeroRor::Data::Item> rewards) {
  (void)rank;
  (void)rewards;
  ShowTutorialHand().Forget();
}

// A member coroutine: it ends with the screen.
engine::Task<void> ScreenMasterPass::ShowTutorialHand() {
  if (scrollController == nullptr || scrollController->scroller == nullptr) co_return;
  // The cast also gives null when the cell at index 0 is not a row. The flow then ends before the
  // tutorial screen is opened.
  auto* row = dynamic_cast<CellViewRow*>(scrollController->scroller->GetCellViewAtDataIndex(0));
  auto* ui = ZIDeroRor::UI::BaseUIManager::Existing();
  if (row == nullptr || row->PremiumItemTF == nullptr || row->PremiumRewardBtn == nullptr || ui == nullptr) co_return;
  ZIDeroRor::UI::ScreenTutorial* tutorial = co_await ui->ShowScreen<ZIDeroRor::UI::ScreenTutorial>();
  if (tutorial == nullptr) co_return;
  // The clean-up may run after the tutorial screen or the button is gone, so it reaches both
  // through handles.
  engine::Handle<ZIDeroRor::UI::ScreenTutorial> heldTutorial(tutorial);
  engine::Handle<engine::Button> premiumButton(row->PremiumRewardBtn);
  // The clean-up is registered before the click listener exists, so the two share this id, which
  // is filled in at the end. A tap on the premium button then runs the clean-ups and removes the
  // listener with them.
  auto listener = std::make_shared<engine::UIEvent<>::Id>(0);
  TutorialDisposeHandler.push_back([this, heldTutorial, premiumButton, listener] {
    if (ZIDeroRor::UI::ScreenTutorial* screen = heldTutorial.get()) {
      screen->SetDefaultCanvasSorting();
      screen->Hide();
    }
    if (engine::Button* button = premiumButton.get()) button->onClick.RemoveListener(*listener);
    if (closeBtn != nullptr) closeBtn->interactable = true;
  });
  const engine::Vector3 at = row->PremiumItemTF->transform().position();
  tutorial->SetHandPosition({at.x, at.y});
  tutorial->SetOverrideCanvas(21);
  tutorial->PlaySelectAnimation();
  *listener = row->PremiumRewardBtn->onClick.AddListener([this] { RunTutorialCleanUps(); });
}

void ScreenMasterPass::OnDestroy() {
  OnShow.Remove(showHandler_);
  OnHide.Remove(hideHandler_);
  // Covers a screen destroyed while still shown, when Hide has not removed the tick.
  GameUpdater::OnSecondTick.Remove(Listener(this, &ScreenMasterPass::UpdateTimer));
  // The dispose handler below asks for the same clean-ups, but by then the list is empty.
  RunTutorialCleanUps();
  if (DisposeHandler) std::exchange(DisposeHandler, nullptr)();
  BaseScreen::OnDestroy();
}

}  // namespace Velmora::Features::MasterPass
