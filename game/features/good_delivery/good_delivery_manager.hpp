#pragma once
// GoodDeliveryManager: the good delivery's owner in the game scene. A won
// level, while the event runs and its last milestone is ahead, delivers the
// current multiplier's boxes and raises the multiplier one step; a given-up
// level sets it back to 1. Reached milestones' chests are claimed once. It
// owns the configuration, the saved record and the milestones; saves come
// after the record has been read (its Init).

#include <memory>
#include <vector>

#include "game/features/good_delivery/goods_delivery_config.hpp"
#include "game/features/good_delivery/milestone_progress_provider.hpp"
#include "game/features/good_delivery/user_good_delivery_data.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/data/shipped_config.hpp"

namespace Velmora::Features::GoodDelivery {

class GoodDeliveryTimeBasedEvent;

class GoodDeliveryManager : public SingletonComponent<GoodDeliveryManager> {
 public:
  // The shipped configuration, the instance the remote values overwrite.
  std::shared_ptr<GoodsDeliveryConfig> goodsDeliveryConfig = ShippedConfig<GoodsDeliveryConfig>();
  std::shared_ptr<UserGoodDeliveryData> userGoodDeliveryData = std::make_shared<UserGoodDeliveryData>();
  // The live event (held by the event controller); none in tests that drive
  // the manager alone, which then counts a saved window as running.
  GoodDeliveryTimeBasedEvent* goodDeliveryTimeBasedEvent = nullptr;

  // Made when the manager starts.
  MilestoneProgressProvider& Milestones() { return *provider_; }
  int CurrentMultiplier() const { return userGoodDeliveryData->CurrentMultiplier; }
  int CurProgressValue() const { return userGoodDeliveryData->CurProgressValue; }
  // The player has opened the event in this window.
  bool IsFirstTimeJoin() const { return userGoodDeliveryData->IsFirstTimeJoin; }
  int TotalBoxNeedToBeShowAnim() const { return userGoodDeliveryData->TotalBoxNeedToBeShowAnim; }

  // The event's window is open (and it is on and unlocked).
  bool IsActive() const;
  void OnWinLevel();
  void SetEventFailed();
  void SetFirstTimeJoinCompleted();
  bool IsExistBoxNeedToShowAnim() const { return userGoodDeliveryData->TotalBoxNeedToBeShowAnim > 0; }
  void ClearBoxNeedToShowAnim();
  // The reached milestones not claimed yet, in order (the list rebuilt).
  bool IsExistClaimableReward(std::vector<GoodDeliveryMilestoneData>& claimable);
  // Claims the given milestones not claimed yet and grants their chests in
  // one list. The record is saved before the player's: a kill between the two
  // loses a chest rather than paying it twice. Indexes outside the
  // configuration are passed over.
  std::vector<ZIDeroRor::Data::Item> ClaimReward(const std::vector<GoodDeliveryMilestoneData>& milestones);
  // No milestone, or the last one claimed.
  bool IsLastMilestoneComplete() const;

 protected:
  engine::Task<void> OnInited() override;
  void Awake() override;
  void OnDestroy() override;

 private:
  void AddWinWhileRunning();
  void Save();

  std::unique_ptr<MilestoneProgressProvider> provider_;
};

}  // namespace Velmora::Features::GoodDelivery
