/*
 * Shows the bank's count on the home screen and opens its popup on a click. The manager binds the
 * icon first and then calls Init, which starts the effect loop; later counts arrive through the
 * subscription until OnDestroy removes it.
 */
#include "game/features/piggy_bank/piggybank_home_icon.hpp"

#include "engine/tasks/awaitables.hpp"
#include "game/features/piggy_bank/piggy_bank_manager.hpp"
#include "game/features/piggy_bank/piggy_bank_views.hpp"
#include "game/features/piggy_bank/popup_piggy_bank.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/ui_extensions.hpp"

namespace Velmora::Features::PiggyBank {

void PiggybankHomeIcon::BindDependencies(PiggyBankManager& manager) {
  // Binding again drops the old subscription first, or each event would be handled twice.
  if (unsubscribe_) unsubscribe_();
  // Copied once, so a later change of the config shows only after another binding.
  MaxCoin = manager.MaxCoin();
  unsubscribe_ = FollowBank(manager, [this] { OnMaxCoinReached_ShowNotify(); },
                            [this](int from, int to) { OnProgressUpdated_UpdateProgress(from, to); });
}

void PiggybankHomeIcon::Init() {
  BaseEventIcon::Init();
  // Keeps a second Init from starting a second loop over the same effects.
  if (!looping_) LoopEffects().Forget();
}

// A member coroutine: it ends when the icon goes.
engine::Task<void> PiggybankHomeIcon::LoopEffects() {
  looping_ = true;
  while (true) {
    // Three seconds of rest, then two of playing: a 5 s cycle.
    co_await engine::Delay(3000);
    for (engine::ParticleSystem* effect : effects) effect->Play();
    co_await engine::Delay(2000);
    for (engine::ParticleSystem* effect : effects) effect->Stop();
  }
}

void PiggybankHomeIcon::OnClickIcon() {
  ZIDeroRor::UI::UIExtensions::TriggerButtonClick(engine::platform::HapticPreset::LightImpact);
  if (!PiggyBankManager::HasInstance()) return;
  if (auto* ui = ZIDeroRor::UI::BaseUIManager::Existing()) ui->ShowPopup<PopupPiggyBank>().Forget();
}

void PiggybankHomeIcon::OnMaxCoinReached_ShowNotify() {
  if (badge != nullptr) badge->SetActive(true);
}

void PiggybankHomeIcon::OnProgressUpdated_UpdateProgress(int from, int to) {
  (void)from;
  // Only hides the badge; showing it is left to the full event, which the manager raises after
  // this one.
  if (badge != nullptr && to < MaxCoin) badge->SetActive(false);
  ShowFill(fill, progressText, to, MaxCoin, to == MaxCoin ? "Full" : ProgressText(to, MaxCoin));
}

void PiggybankHomeIcon::OnDestroy() {
  looping_ = false;
  // The callbacks hold `this`, so they must go before the icon does.
  if (unsubscribe_) unsubscribe_();
  unsubscribe_ = {};
  BaseEventIcon::OnDestroy();
}

}  // namespace Velmora::Features::PiggyBank
