#pragma once
// HeartManager: the owner of the lives: the unlimited-lives grant it hears on
// the bus (BuyInfiniteHeart, minutes) while enabled, the loss of a life, the
// refill over time (checked every `interval` frames once loaded: each full
// refill period since the count start brings a life back, the part of a
// period already run counting towards the next), the end of unlimited lives,
// and its record. The refills for coins and the popups come with the lives
// feature.
//
// The coin refill fills every missing life at CoinsPerHeart each; a rewarded
// ad gives one (Refill(1)). While the season pass's premium tier runs the
// maximum is raised by its extra lives (BindPremiumTier).
//
// Init loads the record (Init, then its `.dat` file; a damaged file is logged
// and kept aside by the store). No save happens before that load has run, so
// a start that has not loaded the lives cannot write over the saved ones.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/time/date_time.hpp"
#include "game/features/hearts/heart_config.hpp"
#include "game/features/hearts/user_heart.hpp"
#include "game/ui/lives_source.hpp"
#include "kit/core/multicast_event.hpp"
#include "game/features/premium_pass_tier.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/data/const.hpp"
#include "kit/data/shipped_config.hpp"

namespace Velmora::Features::Hearts {

using UI::Header::HeartState;

// The header's lives view reads the registered manager as its LivesSource
// and hears its two events (OnUpdateHeart, OnChangeHeartState).
class HeartManager : public SingletonComponent<HeartManager>, public UI::Header::LivesSource {
 public:

  std::shared_ptr<UserHeart> userHeart = std::make_shared<UserHeart>();
  // The shipped configuration (by key "HeartConfig"), the instance the
  // remote values overwrite.
  std::shared_ptr<HeartConfig> heartConfig = ShippedConfigByKey<HeartConfig>(ZIDeroRor::Data::CONST::HEART_CONFIG_PATH);
  // The current maximum: the configuration's HeartNumber from Init on.
  int MaxHeart = 5;

  HeartState GetHeartState() const override { return heartState_; }
  // Stores the state; raises OnChangeHeartState only when it changes.
  void SetHeartState(HeartState state);
  int CurrentHeart() const override { return userHeart->HeartAmount; }
  // The analytics user property of the lives: "Infinite" while unlimited
  // lives run, else the lives held.
  std::string GetHeartProperty() const {
    return heartState_ == HeartState::Infinite ? "Infinite" : std::to_string(CurrentHeart());
  }
  // A level may start: a life left, or unlimited lives running.
  bool CanPlay() const { return CurrentHeart() > 0 || heartState_ == HeartState::Infinite; }
  bool HasHeart() const { return CurrentHeart() > 0; }
  bool IsFull() const { return CurrentHeart() >= MaxHeart; }
  bool IsInfiniteHeart() const { return userHeart->InfiniteHeartMinutes > 0; }
  int DefaultMaxHeart() const { return heartConfig->HeartNumber; }
  void SetDefaultMaxHealth(int max) { MaxHeart = max; }
  // The coins a full refill costs now, and at no life.
  int CoinRefill() const;
  int MaxCoinRefill() const { return heartConfig->CoinsPerHeart * MaxHeart; }
  bool CanRefill() const;
  // Spends CoinRefill() coins (the player record saved) and fills the lives;
  // false, nothing changed, without enough coins.
  bool RefillByCoin();
  // "Heart: n/max", "HeartState: …" and "TimeCount: …", for debugging.
  std::string ToString() const;
  engine::TimeSpan GetTimeRemaining() const override;
  // Takes one life (none while unlimited lives run, never below 0); below the
  // maximum the refill countdown restarts from now. Saves.
  void LoseAHeart();
  // Infinite while unlimited minutes run, else Full at the maximum, Empty at
  // none, Filling between.
  void UpdateHeartState();
  // Frames between two checks of the refill over time.
  int interval = 60;

  // Unless unlimited lives run: state Full. Then hearts = MaxHeart; saves.
  void Refill();
  // Adds lives up to the maximum (Full once it is reached, unless unlimited
  // lives run; no longer Empty once one is held); the countdown is left as
  // it is. Saves.
  void Refill(int amount);
  // Minutes of unlimited lives granted: starts the period (refilled, timed
  // from now) unless one runs, then adds the minutes to it; saves.
  void OnInfiniteHeartGranted(int minutes);
  // Writes the record to its `.dat` file, once it has been loaded.
  void Save();

  // Ties the maximum to the season pass's premium tier: nothing outside an
  // ongoing season; with the tier active the maximum is raised at once;
  // otherwise the two handlers below hear the pass until the manager goes
  // (DisposeHandler undoes it).
  void BindPremiumTier(bool seasonOngoing, bool premiumActive, int premiumExtraHeart,
                       MulticastEvent<int>& onNotifyChangeMaxHeart, MulticastEvent<>& onPremiumPassActivated);
  // The maximum becomes HeartNumber + `amount`.
  void OnNotifyChangeMaxHeart_AddExtraHeart(int amount) { MaxHeart = heartConfig->HeartNumber + amount; }
  // The premium tier began: the lives fill to the raised maximum.
  void OnPremiumPassActivated_FillMaxHeart();
  // The season pass's tier as its manager hands it at its start.
  void BindDependencies(PremiumPassTier tier);
  std::function<void()> DisposeHandler;

 protected:
  engine::Task<void> OnInited() override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void AddHeart();
  void EndInfiniteHeartWhenDue();

  HeartState heartState_ = HeartState::None;
  bool loaded_ = false;
};

}  // namespace Velmora::Features::Hearts
