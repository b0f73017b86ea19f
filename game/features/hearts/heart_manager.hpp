#pragma once
// HeartManager: the owner of the lives: the unlimited-lives grant it hears on
// the bus (BuyInfiniteHeart, minutes) while enabled, the loss of a life, the
// refill over time (checked every `interval` frames once loaded: each full
// refill period since the count start brings a life back, the part of a
// period already run counting towards the next), the end of unlimited lives,
// and its record. The refills for coins and the popups come with the lives
// feature.
//
// Init loads the record (Init, then its `.dat` file; a damaged file is logged
// and kept aside by the store). No save happens before that load has run, so
// a start that has not loaded the lives cannot write over the saved ones.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/time/date_time.hpp"
#include "game/features/hearts/heart_config.hpp"
#include "game/features/hearts/user_heart.hpp"
#include "game/ui/lives_source.hpp"
#include "kit/core/multicast_event.hpp"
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
  // Minutes of unlimited lives granted: starts the period (refilled, timed
  // from now) unless one runs, then adds the minutes to it; saves.
  void OnInfiniteHeartGranted(int minutes);
  // Writes the record to its `.dat` file, once it has been loaded.
  void Save();

 protected:
  engine::Task<void> OnInited() override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void AddHeart();
  void EndInfiniteHeartWhenDue();

  HeartState heartState_ = HeartState::None;
  bool loaded_ = false;
};

}  // namespace Velmora::Features::Hearts
