/*
 * Keeps each event type's visible and active windows as text and turns them into EventTime values
 * on request. Lookups go through GetTimeData; the two window setters go through EntryOrNew, the
 * one place here that adds entries, so reads and counter calls on an unknown type change nothing.
 */
#include "game/features/events/user_event.hpp"

#include "kit/core/date_time_extensions.hpp"

namespace Velmora::Features::Events {

std::optional<EventTime> EventTimeData::WindowOf(const std::string& start, const std::string& end) {
  if (start.empty() || end.empty()) return std::nullopt;
  return EventTime{DateTimeExtensions::QDStringToDateTime(start), DateTimeExtensions::QDStringToDateTime(end)};
}

void EventTimeData::SetVisibleTime(const EventTime& time) {
  StartVisibleTime = DateTimeExtensions::QDDateTimeToString(time.StartTime);
  ExpiredVisibleTime = DateTimeExtensions::QDDateTimeToString(time.ExpiredTime);
}

void EventTimeData::SetActiveTime(const EventTime& time) {
  StartActiveTime = DateTimeExtensions::QDDateTimeToString(time.StartTime);
  EndActiveTime = DateTimeExtensions::QDDateTimeToString(time.ExpiredTime);
}

// The fresh value's Type is LuckySpin, so without putting the old one back a reset PiggyBank entry
// would be found as LuckySpin.
void EventTimeData::Reset() {
  const GameEventType type = Type;
  *this = EventTimeData{};
  Type = type;
}

std::optional<EventTime> UserEvent::GetEventVisibleTime(GameEventType type) const {
  const EventTimeData* entry = GetTimeData(type);
  return entry != nullptr ? entry->VisibleTime() : std::nullopt;
}

std::optional<EventTime> UserEvent::GetEventActiveTime(GameEventType type) const {
  const EventTimeData* entry = GetTimeData(type);
  return entry != nullptr ? entry->ActiveTime() : std::nullopt;
}

int UserEvent::GetLevelIntervalCount(GameEventType type) const {
  const EventTimeData* entry = GetTimeData(type);
  return entry != nullptr ? entry->LevelIntervalCount : 0;
}

void UserEvent::ResetLevelIntervalCount(GameEventType type) {
  if (EventTimeData* entry = GetTimeData(type)) entry->LevelIntervalCount = 0;
}

// Without an entry the count is lost, not started at 1: the entry must already exist.
void UserEvent::AddLevelIntervalCount(GameEventType type) {
  if (EventTimeData* entry = GetTimeData(type)) ++entry->LevelIntervalCount;
}

void UserEvent::ResetEventTimeData(GameEventType type) {
  if (EventTimeData* entry = GetTimeData(type)) entry->Reset();
}

EventTimeData* UserEvent::GetTimeData(GameEventType type) {
  // The const search is reused; the cast only gives back the access this non-const object already
  // has.
  return const_cast<EventTimeData*>(static_cast<const UserEvent&>(*this).GetTimeData(type));
}

const EventTimeData* UserEvent::GetTimeData(GameEventType type) const {
  for (const EventTimeData& entry : TimeDatas)
    if (entry.Type == type) return &entry;
  return nullptr;
}

EventTimeData& UserEvent::EntryOrNew(GameEventType type) {
  if (EventTimeData* entry = GetTimeData(type)) return *entry;
  // The append may move the vector's storage, so entry pointers and references taken earlier must
  // not be used after it.
  TimeDatas.push_back(EventTimeData{.Type = type});
  return TimeDatas.back();
}

}  // namespace Velmora::Features::Events
