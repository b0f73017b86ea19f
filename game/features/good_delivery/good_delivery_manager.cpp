/*
 * Turns won levels into delivered boxes, a growing multiplier and claimable chests, all kept in
 * one saved record. Wins arrive through the level event subscribed in Awake and pass the checks in
 * AddWinWhileRunning before OnWinLevel changes the record. The milestone provider is made from
 * that record and the configuration during initialisation, and the queries and claims here build
 * on it.
 */
#include "game/features/good_delivery/good_delivery_manager.hpp"

#include <algorithm>

#include "engine/core/saturating.hpp"
#include "game/features/good_delivery/good_delivery_time_based_event.hpp"
#include "game/gameplay/level_events.hpp"
#include "kit/core/listener.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/data/qd_data_asset.hpp"

namespace Velmora::Features::GoodDelivery {

void GoodDeliveryManager::Awake() {
  SingletonComponent::Awake();
  Gameplay::LevelEvents::OnWinProgress.Add(Listener(this, &GoodDeliveryManager::AddWinWhileRunning));
}

void GoodDeliveryManager::OnDestroy() {
  Gameplay::LevelEvents::OnWinProgress.Remove(Listener(this, &GoodDeliveryManager::AddWinWhileRunning));
  SingletonComponent::OnDestroy();
}

engine::Task<void> GoodDeliveryManager::OnInited() {
  provider_ = std::make_unique<MilestoneProgressProvider>(userGoodDeliveryData, goodsDeliveryConfig);
  co_await ZIDeroRor::Data::InitAndLoad(userGoodDeliveryData);
  // Comes after the awaited load so that the milestones are built from the stored record and not
  // from its defaults.
  provider_->BuildMilestoneData();
  provider_->VerifyData();
}

void GoodDeliveryManager::Save() {
  // Before initialisation a change stays in memory only, so default values cannot overwrite the
  // stored record.
  if (IsInitedSingleton()) userGoodDeliveryData->Save();
}

bool GoodDeliveryManager::IsActive() const {
  return goodDeliveryTimeBasedEvent == nullptr ? userGoodDeliveryData->startTimeTick != 0
                                               : goodDeliveryTimeBasedEvent->IsActive();
}

void GoodDeliveryManager::AddWinWhileRunning() {
  // OnWinLevel tests none of this itself. A win that arrives before OnInited has made the provider
  // is not counted.
  if (provider_ != nullptr && IsActive() && !IsLastMilestoneComplete()) OnWinLevel();
}

void GoodDeliveryManager::OnWinLevel() {
  UserGoodDeliveryData& data = *userGoodDeliveryData;
  // Both counters use the multiplier as it stood during the level: at 5, progress and pending
  // boxes each gain 5, and only then does the multiplier move to its next step.
  data.CurProgressValue = engine::AddToBalance(data.CurProgressValue, data.CurrentMultiplier);
  data.TotalBoxNeedToBeShowAnim = engine::AddToBalance(data.TotalBoxNeedToBeShowAnim, data.CurrentMultiplier);
  data.CurrentMultiplier = goodsDeliveryConfig->GetNextMultiplier(data.CurrentMultiplier);
  Save();
}

void GoodDeliveryManager::SetEventFailed() {
  userGoodDeliveryData->CurrentMultiplier = 1;
  Save();
}

void GoodDeliveryManager::SetFirstTimeJoinCompleted() {
  userGoodDeliveryData->IsFirstTimeJoin = true;
  Save();
}

void GoodDeliveryManager::ClearBoxNeedToShowAnim() {
  userGoodDeliveryData->TotalBoxNeedToBeShowAnim = 0;
  Save();
}

bool GoodDeliveryManager::IsExistClaimableReward(std::vector<GoodDeliveryMilestoneData>& claimable) {
  // Cleared before the provider check, so the caller does not see an earlier result when false is
  // returned.
  claimable.clear();
  if (provider_ == nullptr) return false;
  for (const GoodDeliveryMilestoneData& milestone : provider_->BuildMilestoneData())
    if (milestone.IsReached && !milestone.IsClaimed) claimable.push_back(milestone);
  return !claimable.empty();
}

std::vector<ZIDeroRor::Data::Item> GoodDeliveryManager::ClaimReward(
    const std::vector<GoodDeliveryMilestoneData>& milestones) {
  auto commit = ZIDeroRor::Data::data_store::Together();
  std::vector<ZIDeroRor::Data::Item> items;
  std::vector<int>& claimed = userGoodDeliveryData->ClaimedMilestoneIdxes;
  const int count = static_cast<int>(goodsDeliveryConfig->RewardMilestones.size());
  for (const GoodDeliveryMilestoneData& milestone : milestones) {
    if (milestone.MilestoneIdx < 0 || milestone.MilestoneIdx >= count) continue;
    // The record decides, not the IsClaimed flag of the passed copy, which may be out of date.
    // Since the list grows inside the loop, a duplicate is also caught: indexes 2 and 2 grant
    // chest 2 once. Whether a milestone is reached is left to the caller, who can take the list
    // from IsExistClaimableReward.
    if (std::find(claimed.begin(), claimed.end(), milestone.MilestoneIdx) != claimed.end()) continue;
    const RewardMilestone& reward = goodsDeliveryConfig->RewardMilestones[static_cast<std::size_t>(milestone.MilestoneIdx)];
    items.insert(items.end(), reward.MilestoneRewardItems.begin(), reward.MilestoneRewardItems.end());
    claimed.push_back(milestone.MilestoneIdx);
  }
  Save();
  using ZIDeroRor::Data::UserDataManager;
  if (!items.empty() && UserDataManager::HasInstance()) UserDataManager::Instance()->Claim(items);
  return items;
}

bool GoodDeliveryManager::IsLastMilestoneComplete() const {
  // Without a provider the answer is "complete", which also keeps the lose-progress warning off.
  if (provider_ == nullptr) return true;
  const std::optional<GoodDeliveryMilestoneData> current = provider_->GetCurrentMilestone();
  if (!current) return true;
  if (!current->IsLastMilestone) return false;
  // Reaching the last milestone is not enough: until its index is in the claimed list, wins still
  // add boxes and raise the multiplier.
  const std::vector<int>& claimed = userGoodDeliveryData->ClaimedMilestoneIdxes;
  return std::find(claimed.begin(), claimed.end(), current->MilestoneIdx) != claimed.end();
}

}  // namespace Velmora::Features::GoodDelivery
