/*
 * Shows the bank's fill on a bar, a label and a badge, fed by subscriptions that FollowBank opens
 * and unsubscribe_ later closes.
 */
#include "game/features/piggy_bank/piggybank_icon.hpp"

#include "game/features/piggy_bank/piggy_bank_manager.hpp"
#include "game/features/piggy_bank/piggy_bank_views.hpp"

namespace Velmora::Features::PiggyBank {

void PiggybankIcon::BindDependencies(PiggyBankManager& manager) {
  // Binding again drops the earlier subscriptions first, so a change is not handled twice.
  if (unsubscribe_) unsubscribe_();
  MaxCoin = manager.MaxCoin();
  unsubscribe_ = FollowBank(manager, [this] { OnMaxCoinReached_ShowNotify(); },
                            [this](int from, int to) { OnProgressUpdated_UpdateProgress(from, to); });
}

void PiggybankIcon::OnMaxCoinReached_ShowNotify() {
  if (badge != nullptr) badge->SetActive(true);
}

void PiggybankIcon::OnProgressUpdated_UpdateProgress(int from, int to) {
  (void)from;
  // Reaching the maximum leaves the badge alone: with MaxCoin 700, a count of 690 hides it and 700
  // does not.
  if (badge != nullptr && to < MaxCoin) badge->SetActive(false);
  ShowFill(fill, progressText, to, MaxCoin, ProgressText(to, MaxCoin));
}

void PiggybankIcon::OnDestroy() {
  if (unsubscribe_) unsubscribe_();
  unsubscribe_ = {};
}

}  // namespace Velmora::Features::PiggyBank
