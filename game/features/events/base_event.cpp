/*
 * Gives events their default level checks, the reading of their saved windows and a reset of their
 * in-memory state.
 */
#include "game/features/events/base_event.hpp"

#include "engine/tasks/awaitables.hpp"
#include "kit/data/user_data_manager.hpp"

namespace Velmora::Features::Events {
namespace {

int CurrentLevel() {
  using ZIDeroRor::Data::UserDataManager;
  return UserDataManager::HasInstance() ? UserDataManager::Instance()->CurrentLevel() : 0;
}

}  // namespace

engine::Task<void> BaseEvent::Init() { co_await engine::Yield(); }

bool BaseEvent::IsReachUnlockLevel() const {
  using ZIDeroRor::Data::UserDataManager;
  // Without user data no level counts as reached, even an unlock level of 0.
  return UserDataManager::HasInstance() && CurrentLevel() >= unlockLevel;
}

bool BaseEvent::IsReachedExactUnlockLevel() const { return CurrentLevel() == unlockLevel; }

void BaseEvent::ReadWindows() {
  // Without a record both windows keep their present values.
  if (!userEvent) return;
  visibleTime = userEvent->GetEventVisibleTime(type_);
  activeTime = userEvent->GetEventActiveTime(type_);
}

// The saved record is untouched, so ReadWindows can restore the windows.
void BaseEvent::Reset() {
  IsInited = false;
  OnEventStartVisible.Clear();
  OnEventEndVisible.Clear();
  OnEventStartActive.Clear();
  OnEventDeactive.Clear();
  visibleTime.reset();
  activeTime.reset();
}

}  // namespace Velmora::Features::Events
