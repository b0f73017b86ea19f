#pragma once
// MasterPassManager: the season pass while a season exists (running or in
// its end phase). It owns every change to the season's record: points from
// won levels fill the ranks in order, each completed rank unlocks its free
// and premium rewards, claims pay them (each at most once: the model tests
// the claimed flags), the gold pass's package activates the premium tier
// (once), and after the season's window a premium player collects the final
// bonus. A claim saves the pass record before the player record, so a run
// killed in between never pays the same reward again. Its views bind
// themselves through their static spawn events. The season event makes it,
// hands it the configuration and record it loaded, and starts or ends it.
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/tasks/task.hpp"
#include "game/features/master_pass/master_pass_config.hpp"
#include "game/features/master_pass/user_master_pass.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/data/const.hpp"
#include "kit/data/item.hpp"
#include "kit/data/shipped_config.hpp"

namespace Velmora::Features::Events {
class BaseEvent;
class ITimerProvider;
}

namespace Velmora::Features::MasterPass {

class MasterPassIcon;
class PanelMiniMasterPass;
class PopupBonusCaseMasterPass;
class PopupEndOfSessionMasterPass;
class PopupGoldPass;
class ScreenMasterPass;

using Items = std::vector<ZIDeroRor::Data::Item>;

// What the track and the end-of-season popups claim through.
class IClaimMasterPassItemProvider {
 public:
  virtual ~IClaimMasterPassItemProvider() = default;
  virtual void ClaimFree(int rank) = 0;
  virtual void ClaimPremium(int rank) = 0;
  virtual void ClaimAll() = 0;
  virtual void ClaimFinalReward() = 0;
};

class MasterPassManager : public SingletonComponent<MasterPassManager>, public IClaimMasterPassItemProvider {
 public:
  static inline MulticastEvent<> OnPremiumPassActivated;

  // The shipped configuration (by key "MasterPassConfig", the instance the
  // remote values overwrite) and the record; the season event hands its own.
  std::shared_ptr<MasterPassConfig> config =
      ShippedConfigByKey<MasterPassConfig>(ZIDeroRor::Data::CONST::MASTER_PASS_CONFIG_PATH);
  std::shared_ptr<UserMasterPass> data = std::make_shared<UserMasterPass>();
  // The season event, the views' countdown; set by the event.
  const Events::ITimerProvider* timer = nullptr;
  int RewardsCanClaimCount = 0;
  // Authored: makes the mini progress panel under the given object; none:
  // the manager has no panel.
  std::function<PanelMiniMasterPass*(engine::GameObject*)> miniPanelTemplate;

  MulticastEvent<int, int, int> OnProgressUpdated;  // points, required points, rank
  MulticastEvent<int, MasterPassItemStatus, bool> OnRankCompleted;  // rank, its status, premium
  MulticastEvent<int> OnNotifyAvailableRewardsCount;
  MulticastEvent<int, Items> OnClaimedFreePassItem;
  MulticastEvent<int, Items> OnClaimedPremiumPassItem;
  MulticastEvent<std::vector<int>, Items, bool> OnClaimedAllAvailableRewards;
  MulticastEvent<ZIDeroRor::Data::Item> OnClaimedFinalRewards;
  MulticastEvent<int> OnNotifyUnlockPremiumItems;
  MulticastEvent<int> OnNotifyChangeMaxHeart;
  MulticastEvent<bool> OnMasterPassEnded;

  const MasterPassConfig& Config() const { return *config; }
  const UserMasterPass& Data() const { return *data; }
  Status GetEventState() const { return data->State; }
  bool IsEventOngoing() const { return data->State == Status::Ongoing; }
  static bool IsPremiumPassActive() { return HasInstance() && Instance()->data->IsPremium; }
  const std::string& PremiumPackageId() const { return premiumPackageId_; }

  void OnWin_AddProgress() { AddProgress(config->PointsPerLevel); }
  // Adds points while the season counts them, completing ranks; saves.
  void AddProgress(int points);
  // The season runs and the player has reached the unlock level.
  bool CanClaimLeafe() const;
  // The points the current rank still lacks.
  void CompleteCurrentRank();

  void ClaimFree(int rank) override;
  void ClaimPremium(int rank) override;
  void ClaimAll() override { ClaimAllAvailable(); }
  void ClaimAllAvailable();
  void ClaimFinalReward() override;
  // The coins the final bonus pays now (the season's points times the coins
  // per point, saturated): what its popup and the track's footer show.
  int FinalBonusCoins() const;

  int GetCurrentRewardsCanClaimCount();
  void InvokeNotifyAvailableClaimableRewards();

  void ActivatePremiumPass();
  void TakePremiumPass();
  void OnPackageTaken_ActivatePremiumPass(std::string packageId);

  void RegisterMainEventsOnEntryPoint();
  // Binds the lives, then the profile, to the premium tier; once, after the
  // season event has decided the season (so a new season binds its own).
  void BindDependentFeatures();
  void EnterEndPhase();
  // The season event's deactivation: once, then the end phase.
  void OnEventDeactive_EnterEndPhase(Events::BaseEvent* event);
  // Subscribes the handler above to the event's deactivation (once).
  void ListenForDeactivation(Events::BaseEvent& event);
  // The event is going: the manager no longer hears it.
  void ForgetDeactivationSource() {
    deactiveSource_ = nullptr;
    deactiveHandler_ = 0;
  }
  engine::Task<bool> ShowEndOfSessionPopup();
  engine::Task<bool> ShowBonusCasePopup();
  void ResetMasterPass();
  // Makes the mini panel (hidden, bound) from its template, once.
  void SetupMiniPanel();
  // The mini panel moved under `container` and shown; null without one.
  PanelMiniMasterPass* RequestMiniPanel(engine::GameObject* container);

  void OnScreenSpawned_SetupDependencies(ScreenMasterPass* screen);
  void OnIconSpawned_SetupDependencies(MasterPassIcon* icon);
  void OnPopupSpawned_SetupDependencies(PopupGoldPass* popup);
  void OnEndOfSessionPopupSpawned_SetupDependencies(PopupEndOfSessionMasterPass* popup);
  void PopupBonusCaseMasterPass_OnPopupSpawned(PopupBonusCaseMasterPass* popup);
  void ScreenMasterPass_OnScreenShow();

 protected:
  engine::Task<void> OnInited() override;
  void OnDestroy() override;

 private:
  void CheckLevelUpRankRecursive();
  void RaiseProgress();
  // The completed ranks the configuration still has: a remote value may
  // shorten the list in the middle of a season.
  int ClaimableRanks() const;
  // Pays `items`, saving the pass record first, and tells analytics and the
  // coins' listeners; `reported` is what analytics hears.
  void Pay(const Items& items, const Items& reported);
  engine::Task<void> RunEndOfSeasonSequence();
  void Subscribe();
  void Unsubscribe();
  void StopListeningForDeactivation();

  std::string premiumPackageId_;
  bool subscribed_ = false;
  bool winRegistered_ = false;
  bool endSequenceArmed_ = false;
  bool tierBound_ = false;
  MulticastEvent<std::string>::HandlerId takenHandler_ = 0;
  MulticastEvent<ScreenMasterPass*>::HandlerId screenHandler_ = 0;
  MulticastEvent<>::HandlerId screenShowHandler_ = 0;
  MulticastEvent<MasterPassIcon*>::HandlerId iconHandler_ = 0;
  MulticastEvent<PopupGoldPass*>::HandlerId goldPassHandler_ = 0;
  MulticastEvent<PopupEndOfSessionMasterPass*>::HandlerId endOfSessionHandler_ = 0;
  MulticastEvent<PopupBonusCaseMasterPass*>::HandlerId bonusCaseHandler_ = 0;
  MulticastEvent<Events::BaseEvent*>::HandlerId deactiveHandler_ = 0;
  Events::BaseEvent* deactiveSource_ = nullptr;
  engine::Handle<PanelMiniMasterPass> miniPanel_;
};

}  // namespace Velmora::Features::MasterPass
