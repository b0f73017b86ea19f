#pragma once
// The lucky wheel as the event flows reach it: its manager (whose presence
// tells that the feature runs) and its live event. The wheel, its record and
// its popup come with the lucky spin feature.

#include <memory>

#include "game/features/events/base_event.hpp"
#include "game/features/lucky_spin/lucky_spin_config.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/data/const.hpp"
#include "kit/data/shipped_config.hpp"

namespace Velmora::Features::LuckySpin {

class LuckySpinManager : public SingletonComponent<LuckySpinManager> {
 public:
  // The shipped configuration (by key "LuckySpinConfig"), the instance the
  // remote values overwrite; holding it keeps them past start-up.
  std::shared_ptr<LuckySpinConfig> config =
      ShippedConfigByKey<LuckySpinConfig>(ZIDeroRor::Data::CONST::LUCKY_SPIN_CONFIG_PATH);
  int unlockLevel = 1;
  // Saved: set when a free spin is used, cleared when the wheel popup its
  // event showed has closed.
  bool shouldShowFirstTimeOnProgressFull = false;

  bool IsReachedExactNextUnlockLevel() const {
    using ZIDeroRor::Data::UserDataManager;
    return UserDataManager::HasInstance() && UserDataManager::Instance()->CurrentLevel() == unlockLevel;
  }
  bool ShouldShowFirstTimeOnProgressFull() const { return shouldShowFirstTimeOnProgressFull; }
};

class EventLuckySpin : public Events::BaseEvent {
 public:
  EventLuckySpin() : BaseEvent(Events::GameEventType::LuckySpin) {}
};

}  // namespace Velmora::Features::LuckySpin
