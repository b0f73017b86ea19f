#pragma once
// UserEvent: the saved windows of every live event (a `.dat` record, asset key
// "UserEvent"), one EventTimeData entry per event type. Entries are found by
// type, the first match wins, and one is appended only for a type that has
// none. Nothing here saves by itself; the events save where they change it.

#include <optional>
#include <string>
#include <vector>

#include "game/features/events/event_time.hpp"
#include "game/features/events/game_event_type.hpp"
#include "engine/json/ranges.hpp"
#include "kit/data/qd_data_asset.hpp"

namespace Velmora::Features::Events {

// One event type's windows as saved date texts ("yyyy-MM-ddTHH:mm:ss", local
// time); an empty text is no window.
struct EventTimeData {
  GameEventType Type = GameEventType::LuckySpin;
  std::string StartVisibleTime;
  std::string ExpiredVisibleTime;
  std::string StartActiveTime;
  std::string EndActiveTime;
  int LevelIntervalCount = 0;

  // The window of the two texts; none when either is empty. A text that does
  // not read is the minimum date-time, so the window counts as expired.
  std::optional<EventTime> VisibleTime() const { return WindowOf(StartVisibleTime, ExpiredVisibleTime); }
  std::optional<EventTime> ActiveTime() const { return WindowOf(StartActiveTime, EndActiveTime); }
  void SetVisibleTime(const EventTime& time);
  void SetActiveTime(const EventTime& time);
  void Reset();

 private:
  static std::optional<EventTime> WindowOf(const std::string& start, const std::string& end);
};
VELMORA_FIELDS(EventTimeData, Type, StartVisibleTime, ExpiredVisibleTime, StartActiveTime, EndActiveTime,
               LevelIntervalCount)
VELMORA_RANGES(EventTimeData, (StartVisibleTime, 0, 64), (ExpiredVisibleTime, 0, 64), (StartActiveTime, 0, 64),
               (EndActiveTime, 0, 64), (LevelIntervalCount, 0, engine::json::kAnyAmount))

class UserEvent : public ZIDeroRor::Data::QDDataAsset<UserEvent> {
 public:
  std::vector<EventTimeData> TimeDatas;

  explicit UserEvent(std::string assetName = "UserEvent") : QDDataAsset(std::move(assetName)) {}

  void SetVisibleTime(GameEventType type, const EventTime& time) { EntryOrNew(type).SetVisibleTime(time); }
  void SetActiveTime(GameEventType type, const EventTime& time) { EntryOrNew(type).SetActiveTime(time); }
  std::optional<EventTime> GetEventVisibleTime(GameEventType type) const;
  std::optional<EventTime> GetEventActiveTime(GameEventType type) const;

  int GetLevelIntervalCount(GameEventType type) const;
  void ResetLevelIntervalCount(GameEventType type);
  void AddLevelIntervalCount(GameEventType type);
  void ResetEventTimeData(GameEventType type);

  // The type's entry; none when it has none.
  EventTimeData* GetTimeData(GameEventType type);
  const EventTimeData* GetTimeData(GameEventType type) const;

  void Reset() override {
    QDDataAsset::Reset();
    TimeDatas.clear();
  }

 private:
  EventTimeData& EntryOrNew(GameEventType type);
};
VELMORA_FIELDS_WITH_BASE(UserEvent, ZIDeroRor::Data::QDDataAsset<UserEvent>, TimeDatas)
// One window per event type.
VELMORA_RANGES(UserEvent, (TimeDatas, 0, 100))

}  // namespace Velmora::Features::Events
