/*
 * Makes item views for a reward list under two authored parents and removes the sub views when it
 * goes.
 */
#include "game/features/piggy_bank/piggy_bank_reward_viewer.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace Velmora::Features::PiggyBank {

void PiggyBankRewardViewer::SetupRewardsView(const std::vector<ZIDeroRor::Data::Item>& rewards,
                                             const ZIDeroRor::Data::ItemSO& itemSO) {
  // A template left unset ends here too, with the same message.
  if (rewards.empty() || !mainRewardTemplate || !subRewardTemplate) {
    engine::Log::Error("[PiggyBank] No rewards to show");
    return;
  }
  engine::Instantiate(mainRewardTemplate, mainRewardParent)->Init(rewards.front(), itemSO);
  // Starts at 1 because the front is the main view: three rewards give one main and two sub views.
  for (std::size_t i = 1; i < rewards.size(); ++i) {
    ZIDeroRor::UI::ItemUI* view = engine::Instantiate(subRewardTemplate, subRewardParent);
    view->Init(rewards[i], itemSO);
    subViews_.emplace_back(view);
  }
}

void PiggyBankRewardViewer::OnDestroy() {
  // Handles, since a view may already be gone with its parent.
  for (const auto& view : subViews_)
    if (ZIDeroRor::UI::ItemUI* alive = view.get()) engine::Destroy(&alive->gameObject());
  subViews_.clear();
}

}  // namespace Velmora::Features::PiggyBank
