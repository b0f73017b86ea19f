#pragma once
// UserRoadRaceQuest: the saved race, in the kit's `.dat` store (asset key
// "UserRoadRaceQuest"): its schedule window (local ticks; 0 = no race),
// whether the player has joined, lost, been shown the loss and been paid, the
// finishing order, a developer's look at a window, and the roster (entry 0
// the player, the opponents after).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/fields.hpp"
#include "engine/json/ranges.hpp"
#include "engine/time/date_time.hpp"
#include "game/features/events/time_based_event.hpp"
#include "game/features/road_race/user_road_race_quest_debug.hpp"
#include "kit/data/const.hpp"
#include "kit/data/qd_data_asset.hpp"

namespace Velmora::Features::RoadRace {

struct RoadRaceEventUserData {
  int UserID = 0;  // 0 the player
  std::string Name;
  int ProfileIdx = 0;
  int AvatarIdx = 0;
  int BackgroundIdx = 0;
  int SessionIndex = 0;
  int LevelProgress = 0;  // stones climbed, 0 to the race's length
  int LastDisplayedLevelProgress = 0;
  bool IsCompleted = false;  // finished or fell
  bool IsLose = false;       // fell into the lava
};
VELMORA_FIELDS(RoadRaceEventUserData, UserID, Name, ProfileIdx, AvatarIdx, BackgroundIdx, SessionIndex, LevelProgress,
               LastDisplayedLevelProgress, IsCompleted, IsLose)
VELMORA_RANGES(RoadRaceEventUserData, (UserID, 0, 1000), (Name, 0, 64), (ProfileIdx, -1, 100), (SessionIndex, 0, 1000),
               (LevelProgress, 0, 1000), (LastDisplayedLevelProgress, 0, 1000))

class UserRoadRaceQuest : public ZIDeroRor::Data::QDDataAsset<UserRoadRaceQuest>, public Events::IUserTimeBaseEventData {
 public:
  std::int64_t startTimeTick = 0;
  std::int64_t endTimeTick = 0;
  bool isFirstTimeJoin = true;  // the player has not joined this race yet
  bool isClaimed = false;
  bool isShowedPopupLoseGame = false;
  bool isLose = false;  // the player gave a level up during the race
  bool isShowPreviewThisSession = false;
  std::vector<int> TopPlayers;  // UserIDs in finishing order
  RoadRace::UserRoadRaceQuestDebug UserRoadRaceQuestDebug;  // a developer's look; absent in older records
  std::vector<RoadRaceEventUserData> PlayerDatas;

  explicit UserRoadRaceQuest(std::string assetName = ZIDeroRor::Data::CONST::ROAD_RACE_USER_DATA_PATH)
      : QDDataAsset(std::move(assetName)) {}

  // The saved window's start; the minimum date-time without a race.
  engine::DateTime GetStartTime() const override;
  engine::DateTime GetEndTime() const override;
  // A new race in the window [startTick, endTick): nobody joined, no roster; saved.
  void SetStartEvent(std::int64_t startTick, std::int64_t endTick) override;
  // No race (both ticks 0); not saved.
  void ResetEventData();
  // The window's end minus the device's local now.
  std::int64_t GetRemainingTicks() const;
  // One stone up, capped at `maxLevels`; reaching it finishes the entry and
  // records its place once.
  void IncrementPlayerProgress(RoadRaceEventUserData& entry, int maxLevels);
  void Reset() override {
    ResetEventData();
    QDDataAsset::Reset();
  }
};
VELMORA_FIELDS_WITH_BASE(UserRoadRaceQuest, ZIDeroRor::Data::QDDataAsset<UserRoadRaceQuest>, startTimeTick,
                         endTimeTick, isFirstTimeJoin, isClaimed, isShowedPopupLoseGame, isLose,
                         isShowPreviewThisSession, TopPlayers, UserRoadRaceQuestDebug, PlayerDatas)
VELMORA_RANGES(UserRoadRaceQuest, (startTimeTick, 0, engine::DateTime::MaxTicks), (endTimeTick, 0, engine::DateTime::MaxTicks), (TopPlayers, 0, 1000),
               (PlayerDatas, 0, 1000))

}  // namespace Velmora::Features::RoadRace
