/*
 * Each popup here announces itself from Init through a static event, so that a listener can bind
 * the manager before any button is pressed. Button handlers then hide the popup, claim through the
 * bound provider, or take the premium pass. The gold pass popup also holds two outside
 * subscriptions, a per-second tick while shown and the premium activation event while bound, and
 * both have to be gone before it is destroyed.
 */
#include "game/features/master_pass/master_pass_popups.hpp"

#include <algorithm>
#include <string>

#include "engine/core/object.hpp"
#include "engine/tasks/awaitables.hpp"
#include "game/features/events/time_based_event.hpp"
#include "game/features/master_pass/master_pass_manager.hpp"
#include "kit/core/game_updater.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Features::MasterPass {

namespace {

void ClickFeedback() { ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact); }

// Waits, then claims everything left, unless the popup has gone.
engine::Task<void> ClaimAllLater(engine::Handle<PopupEndOfSessionMasterPass> popup) {
  co_await engine::Delay(100);
  // The handle is resolved only after the wait, because the popup may have been destroyed in the
  // meantime.
  if (PopupEndOfSessionMasterPass* alive = popup.get())
    if (alive->claimItemProvider != nullptr) alive->claimItemProvider->ClaimAll();
}

}  // namespace

void PopupEndOfSessionMasterPass::Init() {
  BasePopup::Init();
  OnPopupSpawned.Invoke(this);
}

void PopupEndOfSessionMasterPass::BindDependencies(MasterPassManager& manager) { claimItemProvider = &manager; }

void PopupEndOfSessionMasterPass::OnClickClose() {
  ClickFeedback();
  Hide();
}

void PopupEndOfSessionMasterPass::OnClickClaimAll() {
  Hide();
  ClaimAllLater(engine::Handle<PopupEndOfSessionMasterPass>(this)).Forget();
}

void PopupBonusCaseMasterPass::Init() {
  BasePopup::Init();
  OnPopupSpawned.Invoke(this);
}

void PopupBonusCaseMasterPass::Show(std::any data) {
  BasePopup::Show(std::move(data));
  if (!MasterPassManager::HasInstance()) return;
  const MasterPassManager& pass = *MasterPassManager::Instance();
  const int coins = pass.FinalBonusCoins();
  const int goal = pass.Config().MaximumCoinsBonusConfig;
  if (progressText != nullptr) progressText->text = std::to_string(coins) + "/" + std::to_string(goal);
  // With 150 of 200 coins the bar stands at 0.75. With 250 the text reads 250/200 while the bar
  // stops at 1. A goal of zero or less shows a full bar instead of dividing by it.
  if (progressBar != nullptr)
    progressBar->SetProgress(goal > 0 ? std::clamp(static_cast<float>(coins) / static_cast<float>(goal), 0.0f, 1.0f) : 1.0f);
}

void PopupBonusCaseMasterPass::OnClickHide() {
  ClickFeedback();
  Hide();
}

void PopupBonusCaseMasterPass::OnClickCollect() {
  Hide();
  if (claimItemProvider != nullptr) claimItemProvider->ClaimFinalReward();
}

void PopupGoldPass::Init() {
  BasePopup::Init();
  OnPopupSpawned.Invoke(this);
  // Runs after the event, so a provider bound by a listener already shows its time before the
  // first tick.
  UpdateTimer();
}

void PopupGoldPass::BindDependencies(MasterPassManager& manager, const Events::ITimerProvider* timeProvider) {
  // Drops the subscription of an earlier binding first, so binding again never leaves two.
  if (dispose_) std::exchange(dispose_, nullptr)();
  timeProvider_ = timeProvider;
  // Holds a handle, so a press after the manager is gone does nothing.
  take_ = [pass = engine::Handle<MasterPassManager>(&manager)] {
    if (MasterPassManager* alive = pass.get()) alive->TakePremiumPass();
  };
  // The listener captures this, which is why OnDestroy must run dispose_.
  const auto hide = MasterPassManager::OnPremiumPassActivated.Add(std::function<void()>([this] { HideThisPopup(); }));
  dispose_ = [hide] { MasterPassManager::OnPremiumPassActivated.Remove(hide); };
}

void PopupGoldPass::Show(std::any data) {
  BasePopup::Show(std::move(data));
  // The flag keeps a second Show without a Hide from adding the tick listener twice.
  if (!ticking_) GameUpdater::OnSecondTick.Add(Listener(this, &PopupGoldPass::UpdateTimer));
  ticking_ = true;
  for (engine::ParticleSystem* effect : particleFX)
    if (effect != nullptr) {
      effect->gameObject().SetActive(true);
      effect->Play();
    }
}

void PopupGoldPass::Hide() {
  BasePopup::Hide();
  GameUpdater::OnSecondTick.Remove(Listener(this, &PopupGoldPass::UpdateTimer));
  ticking_ = false;
  for (engine::ParticleSystem* effect : particleFX)
    if (effect != nullptr) effect->Stop();
}

void PopupGoldPass::UpdateTimer() {
  if (timerText != nullptr && timeProvider_ != nullptr) timerText->text = timeProvider_->GetRemainingTime();
}

void PopupGoldPass::OnClickClose() {
  ClickFeedback();
  Hide();
}

void PopupGoldPass::OnClickTake() {
  ClickFeedback();
  if (take_) take_();
}

void PopupGoldPass::HideThisPopup() {
  // Premium can be activated while this popup is closed, and then there is nothing to hide.
  if (!IsHide()) Hide();
}

void PopupGoldPass::OnDestroy() {
  // The popup may be destroyed while still shown, without passing through Hide.
  GameUpdater::OnSecondTick.Remove(Listener(this, &PopupGoldPass::UpdateTimer));
  if (dispose_) std::exchange(dispose_, nullptr)();
  BasePopup::OnDestroy();
}

void PopupPreviewMasterPass::OnClickPlay() {
  ClickFeedback();
  Hide();
}

void PopupTutorialMasterPass::Show(std::any data) {
  // OnShowed fires before the base shows and OnHid after the base has hidden, so their listeners
  // bracket the whole showing.
  OnShowed.Invoke();
  BasePopup::Show(std::move(data));
}

void PopupTutorialMasterPass::Hide() {
  BasePopup::Hide();
  OnHid.Invoke();
}

void PopupTutorialMasterPass::OnClickClose() {
  ClickFeedback();
  Hide();
}

}  // namespace Velmora::Features::MasterPass
