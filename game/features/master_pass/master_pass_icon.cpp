/*
 * Shows the season pass on an icon with a reward badge and a countdown, and opens the pass's
 * screen on a tap. Start announces the icon, BindDependencies then ties it to a manager and a time
 * source, and the one-second tick refreshes the countdown while the icon is enabled. The badge
 * follows the manager's reward count, except during a first-time event.
 */
#include "game/features/master_pass/master_pass_icon.hpp"

#include <string>

#include "game/features/events/time_based_event.hpp"
#include "game/features/master_pass/master_pass_manager.hpp"
#include "game/features/master_pass/screen_master_pass.hpp"
#include "kit/core/game_updater.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Features::MasterPass {

// Announced on the first frame, once the template has set its parts.
void MasterPassIcon::Start() {
  // The flag keeps a repeated Start from announcing the same icon twice.
  if (announced_) return;
  announced_ = true;
  Events::SpawnedIcons<MasterPassIcon>::Spawned(this);
  UpdateNotify();
  UpdateTimer();
}

void MasterPassIcon::BindDependencies(MasterPassManager& manager, const Events::ITimerProvider* timeProvider) {
  // An earlier binding is undone first; otherwise a second call would leave this icon listening
  // twice, or still listening to the former manager. The exchange empties the field before the
  // call, so each unsubscriber runs once.
  if (UnsubscribeEventHandler) std::exchange(UnsubscribeEventHandler, nullptr)();
  timeProvider_ = timeProvider;
  manager.OnProgressUpdated.Add(Listener(this, &MasterPassIcon::OnProgressUpdated_UpdateProgress));
  manager.OnNotifyAvailableRewardsCount.Add(Listener(this, &MasterPassIcon::OnUpdatedRemainingRewardsToClaim_ShowNotify));
  // The manager is held by handle because it may be destroyed before the icon, in which case there
  // is nothing left to remove.
  UnsubscribeEventHandler = [this, held = engine::Handle<MasterPassManager>(&manager)] {
    if (MasterPassManager* alive = held.get()) {
      alive->OnProgressUpdated.Remove(Listener(this, &MasterPassIcon::OnProgressUpdated_UpdateProgress));
      alive->OnNotifyAvailableRewardsCount.Remove(
          Listener(this, &MasterPassIcon::OnUpdatedRemainingRewardsToClaim_ShowNotify));
    }
  };
}

void MasterPassIcon::OnUpdatedRemainingRewardsToClaim_ShowNotify(int count) {
  const bool firstTime = MasterPassManager::HasInstance() && MasterPassManager::Instance()->Data().IsFirstTimeEvent;
  // During a first-time event the count is ignored: with 5 rewards waiting the badge still reads
  // "1", and with 0 it stays visible.
  if (firstTime) return UpdateNotify();
  if (badge != nullptr) badge->SetActive(count > 0);
  if (badgeText != nullptr) badgeText->text = std::to_string(count);
}

void MasterPassIcon::UpdateNotify() {
  if (!MasterPassManager::HasInstance() || !MasterPassManager::Instance()->Data().IsFirstTimeEvent) return;
  if (badge != nullptr) badge->SetActive(true);
  if (badgeText != nullptr) badgeText->text = "1";
}

void MasterPassIcon::OnProgressUpdated_UpdateProgress(int current, int max, int rank) {
  (void)current;
  (void)max;
  (void)rank;
}

void MasterPassIcon::UpdateTimer() {
  // Before BindDependencies there is no time source, so the text keeps what it had.
  if (timerText != nullptr && timeProvider_ != nullptr) timerText->text = timeProvider_->GetRemainingTime();
}

// Paired with OnDisable, so a disabled icon gets no ticks.
void MasterPassIcon::OnEnable() { GameUpdater::OnSecondTick.Add(Listener(this, &MasterPassIcon::UpdateTimer)); }

void MasterPassIcon::OnDisable() { GameUpdater::OnSecondTick.Remove(Listener(this, &MasterPassIcon::UpdateTimer)); }

void MasterPassIcon::OnClickIcon() {
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  if (!MasterPassManager::HasInstance()) return;
  // The tap handler doesn't wait for the screen; the task runs on by itself.
  OpenScreen().Forget();
}

// A member coroutine: it ends with the icon.
engine::Task<void> MasterPassIcon::OpenScreen() {
  if (auto* ui = ZIDeroRor::UI::BaseUIManager::Existing()) co_await ui->ShowScreen<ScreenMasterPass>();
  IsLoadedPopup = true;
}

// Both subscriptions are dropped before the base class cleans up, since the tick and the manager
// can outlive the icon and would otherwise call into a destroyed object.
void MasterPassIcon::OnDestroy() {
  GameUpdater::OnSecondTick.Remove(Listener(this, &MasterPassIcon::UpdateTimer));
  if (UnsubscribeEventHandler) std::exchange(UnsubscribeEventHandler, nullptr)();
  BaseEventIcon::OnDestroy();
}

}  // namespace Velmora::Features::MasterPass
