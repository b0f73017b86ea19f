#pragma once
// HeartManager: the owner of the lives. For now: the unlimited-lives grant it
// hears on the bus (BuyInfiniteHeart, minutes) while enabled, the full refill
// it makes, and its record; the refill over time, the spending and the
// popups come with the lives feature.
//
// Init loads the record (Init, then its `.dat` file; a damaged file is logged
// and kept aside by the store). No save happens before that load has run, so
// a start that has not loaded the lives cannot write over the saved ones.

#include <cstdint>
#include <memory>

#include "engine/time/date_time.hpp"
#include "game/features/hearts/user_heart.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/core/singleton_component.hpp"

namespace Velmora::Features::Hearts {

enum class HeartState : std::int32_t { None = 0, Full = 10, Filling = 20, Empty = 30, Infinite = 40 };

class HeartManager : public SingletonComponent<HeartManager> {
 public:
  static inline MulticastEvent<int> OnUpdateHeart;
  static inline MulticastEvent<HeartState> OnChangeHeartState;

  std::shared_ptr<UserHeart> userHeart = std::make_shared<UserHeart>();
  int MaxHeart = 5;
  // How long one life takes to come back.
  int HeartRefillMinutes = 30;

  HeartState GetHeartState() const { return heartState_; }
  // Stores the state; raises OnChangeHeartState only when it changes.
  void SetHeartState(HeartState state);
  int CurrentHeart() const { return userHeart->HeartAmount; }
  // While Filling or Empty the time to the next life, while Infinite the
  // unlimited time left, otherwise zero; never negative.
  engine::TimeSpan GetTimeRemaining() const;
  // Takes one life (none while unlimited lives run, never below 0); below the
  // maximum the refill countdown restarts from now. Saves.
  void LoseAHeart();

  // Unless unlimited lives run: state Full. Then hearts = MaxHeart; saves.
  void Refill();
  // Minutes of unlimited lives granted: starts the period (refilled, timed
  // from now) unless one runs, then adds the minutes to it; saves.
  void OnInfiniteHeartGranted(int minutes);
  // Writes the record to its `.dat` file, once it has been loaded.
  void Save();

 protected:
  engine::Task<void> OnInited() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  HeartState heartState_ = HeartState::None;
  bool loaded_ = false;
};

}  // namespace Velmora::Features::Hearts
