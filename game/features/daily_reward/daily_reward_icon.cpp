/*
 * Keeps the home icon's badge in step with the two daily managers and turns a tap into the popup
 * or a short notice. Each manager hands itself in through its own BindDependencies, which
 * subscribes UpdateNotify to that manager's change event and stores a closure that undoes the
 * subscription. UpdateNotify reads the managers through their singletons, not through the bound
 * pointers, so it can run before either is bound. OnDestroy runs the stored closures.
 */
#include "game/features/daily_reward/daily_reward_icon.hpp"

#include <string>

#include "game/features/daily_reward/daily_quest_manager.hpp"
#include "game/features/daily_reward/daily_reward_manager.hpp"
#include "game/features/daily_reward/popup_daily_reward.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/notify_message.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Features::DailyReward {

// Announced on the first frame, once the template has set its parts.
void DailyRewardIcon::Start() {
  if (announced_) return;
  announced_ = true;
  OnIconSpawned.Invoke(this);
  UpdateNotify();
}

void DailyRewardIcon::BindDependencies(DailyRewardManager* manager) {
  // A second binding first undoes the earlier one, so the icon holds at most one subscription for
  // each kind of manager.
  if (unbindReward_) unbindReward_();
  manager->OnUpdatedRemainingRewardsToClaim.Add(Listener(this, &DailyRewardIcon::UpdateNotify));
  engine::Handle<DailyRewardManager> held(manager);
  unbindReward_ = [this, held] {
    // The manager may be destroyed before the icon; the handle then gives null and there is
    // nothing to remove.
    if (DailyRewardManager* alive = held.get())
      alive->OnUpdatedRemainingRewardsToClaim.Remove(Listener(this, &DailyRewardIcon::UpdateNotify));
  };
}

void DailyRewardIcon::BindDependencies(DailyQuestManager* manager) {
  if (unbindQuest_) unbindQuest_();
  manager->OnUpdatedRemainingRewardsToClaim.Add(Listener(this, &DailyRewardIcon::UpdateNotify));
  engine::Handle<DailyQuestManager> held(manager);
  unbindQuest_ = [this, held] {
    if (DailyQuestManager* alive = held.get())
      alive->OnUpdatedRemainingRewardsToClaim.Remove(Listener(this, &DailyRewardIcon::UpdateNotify));
  };
}

void DailyRewardIcon::UpdateNotify() {
  int count = 0;
  if (DailyQuestManager::HasInstance()) count += DailyQuestManager::Instance()->GetQuestAmountNoti();
  // Two complete quests and an open day give 3; a manager that does not exist adds nothing.
  if (DailyRewardManager::HasInstance() && DailyRewardManager::Instance()->CheckCanClaimDailyReward()) ++count;
  countReward = count;
  if (notifierGO != nullptr) notifierGO->SetActive(count > 0);
  if (notifierCountTxt != nullptr) notifierCountTxt->text = std::to_string(count);
}

void DailyRewardIcon::OnClickIcon() {
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  if (!DailyRewardManager::HasInstance()) return;
  ZIDeroRor::UI::BaseUIManager* ui = ZIDeroRor::UI::BaseUIManager::Existing();
  if (ui == nullptr) return;
  if (DailyRewardManager::Instance()->IsReady)
    ui->ShowPopup<PopupDailyReward>().Forget();
  else
    ui->ShowNotify<ZIDeroRor::UI::NotifyMessage>(std::string("Fetching data...")).Forget();
}

void DailyRewardIcon::OnEnable() {
  if (particle != nullptr) particle->Play();
}

void DailyRewardIcon::OnDisable() {
  if (particle != nullptr) particle->Stop();
}

void DailyRewardIcon::OnDestroy() {
  if (unbindReward_) unbindReward_();
  if (unbindQuest_) unbindQuest_();
  BaseEventIcon::OnDestroy();
}

}  // namespace Velmora::Features::DailyReward
