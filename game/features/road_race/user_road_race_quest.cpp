/*
 * Keeps the saved race's window, flags and finishing order, with startTimeTick 0 meaning no race
 * to both date getters, whatever endTimeTick holds.
 */
#include "game/features/road_race/user_road_race_quest.hpp"

#include <algorithm>

#include "engine/time/device_clock.hpp"

namespace Velmora::Features::RoadRace {

engine::DateTime UserRoadRaceQuest::GetStartTime() const {
  return startTimeTick == 0 ? engine::DateTime::MinValue() : engine::DateTime(startTimeTick);
}

engine::DateTime UserRoadRaceQuest::GetEndTime() const {
  return startTimeTick == 0 ? engine::DateTime::MinValue()
                            : engine::DateTime(std::clamp<std::int64_t>(endTimeTick, 0, engine::DateTime::MaxTicks));
}

void UserRoadRaceQuest::SetStartEvent(std::int64_t startTick, std::int64_t endTick) {
  // The reset comes first because it zeroes both ticks; the one save then stores the cleared race
  // with its new window.
  ResetEventData();
  startTimeTick = startTick;
  endTimeTick = endTick;
  Save();
}

void UserRoadRaceQuest::ResetEventData() {
  startTimeTick = 0;
  endTimeTick = 0;
  isFirstTimeJoin = true;
  isClaimed = false;
  isShowedPopupLoseGame = false;
  isLose = false;
  isShowPreviewThisSession = false;
  PlayerDatas.clear();
  TopPlayers.clear();
}

std::int64_t UserRoadRaceQuest::GetRemainingTicks() const {
  return endTimeTick - engine::DeviceClock::Current()->Now().Ticks();
}

void UserRoadRaceQuest::IncrementPlayerProgress(RoadRaceEventUserData& entry, int maxLevels) {
  // With maxLevels 10, an entry at 9 goes to 10, completes and joins TopPlayers. Another call
  // leaves it at 10, and the find keeps its UserID from being listed twice.
  entry.LevelProgress = std::clamp(entry.LevelProgress + 1, 0, std::max(0, maxLevels));
  entry.IsCompleted = entry.LevelProgress >= maxLevels;
  if (entry.IsCompleted && std::find(TopPlayers.begin(), TopPlayers.end(), entry.UserID) == TopPlayers.end())
    TopPlayers.push_back(entry.UserID);
}

}  // namespace Velmora::Features::RoadRace
