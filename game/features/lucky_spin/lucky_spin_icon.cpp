/*
 * Announces the icon once through a static event and keeps its badge in step with the manager's
 * free spin state. The manager answers by calling BindDependencies, Init and UpdateNotify, in that
 * order; from then on BackHome refreshes the badge. Both subscriptions are undone in OnDestroy.
 */
#include "game/features/lucky_spin/lucky_spin_icon.hpp"

#include <string>

#include "game/features/lucky_spin/lucky_spin_manager.hpp"
#include "game/features/lucky_spin/popup_lucky_spin.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Features::LuckySpin {

void LuckySpinIcon::Start() {
  if (announced_) return;
  announced_ = true;
  OnIconSpawned.Invoke(this);
  UpdateNotify();
}

void LuckySpinIcon::BindDependencies(LuckySpinManager* manager) {
  // An icon the manager found at its own start can be bound again when Start announces it;
  // dropping the earlier subscription first keeps one progress listener per icon.
  if (unsubscribe_) unsubscribe_();
  manager->OnLevelProgressUpdated.Add(Listener(this, &LuckySpinIcon::OnProgressUpdated_UpdateProgress));
  // The stored function can outlive the manager, so it goes through a handle and removes nothing
  // once the manager is gone.
  engine::Handle<LuckySpinManager> held(manager);
  unsubscribe_ = [this, held] {
    if (LuckySpinManager* alive = held.get())
      alive->OnLevelProgressUpdated.Remove(Listener(this, &LuckySpinIcon::OnProgressUpdated_UpdateProgress));
  };
}

void LuckySpinIcon::Init() {
  BaseEventIcon::Init();
  // Init runs at each binding; the flag keeps a second run from registering for BackHome twice.
  if (listening_) return;
  listening_ = true;
  ListenerManager::Instance().Register(ListenType::BackHome, Listener(this, &LuckySpinIcon::UpdateNotify));
}

void LuckySpinIcon::UpdateNotify() {
  const bool freeSpinLeft = LuckySpinManager::HasInstance() && !LuckySpinManager::Instance()->UsedFreeSpinToday();
  if (notifierGO != nullptr) notifierGO->SetActive(freeSpinLeft);
}

void LuckySpinIcon::OnClickIcon() {
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  if (!LuckySpinManager::HasInstance()) return;
  if (ZIDeroRor::UI::BaseUIManager* ui = ZIDeroRor::UI::BaseUIManager::Existing()) {
    ui->ShowPopup<PopupLuckySpin>().Forget();
    IsLoadedPopup = true;
  }
}

void LuckySpinIcon::OnProgressUpdated_UpdateProgress(int current, int max) {
  if (progressTxt != nullptr) progressTxt->text = std::to_string(current) + "/" + std::to_string(max);
}

void LuckySpinIcon::OnDestroy() {
  if (unsubscribe_) unsubscribe_();
  if (listening_) ListenerManager::Instance().Unregister(ListenType::BackHome, Listener(this, &LuckySpinIcon::UpdateNotify));
  BaseEventIcon::OnDestroy();
}

}  // namespace Velmora::Features::LuckySpin
