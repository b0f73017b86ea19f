#pragma once
// The season pass's live event as the event flows reach it: whether a win
// reached its unlock level exactly and whether a season window is open now.
// Its screen comes with the season-pass feature.

#include <optional>

#include "game/features/events/base_event.hpp"

namespace Velmora::Features::MasterPass {

class EventMasterPass : public Events::BaseEvent {
 public:
  EventMasterPass() : BaseEvent(Events::GameEventType::MasterPass) {}

  // Authored: the nearest season window; none while the seasons' schedule
  // is not ready.
  std::optional<engine::DateTime> seasonStartTime;
  std::optional<engine::DateTime> seasonEndTime;

  bool CheckCanStart() const {
    if (!seasonStartTime || !seasonEndTime) return false;
    const engine::DateTime now = RealTimeUtility::GetCurrentTime();
    return *seasonStartTime <= now && now < *seasonEndTime;
  }
  bool IsReachedExactUnlockLevel() const {
    using ZIDeroRor::Data::UserDataManager;
    return UserDataManager::HasInstance() && UserDataManager::Instance()->CurrentLevel() == unlockLevel;
  }
};

}  // namespace Velmora::Features::MasterPass
