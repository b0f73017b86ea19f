#pragma once
// The lucky wheel as the event flows reach it: its manager (whose presence
// tells that the feature runs) and its live event. The wheel, its record and
// its popup come with the lucky spin feature.

#include "game/features/events/base_event.hpp"
#include "kit/core/singleton_component.hpp"

namespace Velmora::Features::LuckySpin {

class LuckySpinManager : public SingletonComponent<LuckySpinManager> {
 public:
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
