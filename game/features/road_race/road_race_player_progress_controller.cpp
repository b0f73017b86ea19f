/*
 * Works in place on the race record and the configuration it shares with their owner. The player
 * holds roster index 0 and the opponents follow, so the loops, the count and the sort over
 * opponents start at 1. CreateParticipants replaces the roster and saves it; UpdateBotProgress
 * then changes it win by win, and its caller has to save.
 */
#include "game/features/road_race/road_race_player_progress_controller.hpp"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "game/features/player_profile.hpp"

namespace Velmora::Features::RoadRace {

RoadRacePlayerProgressController::RoadRacePlayerProgressController(std::shared_ptr<UserRoadRaceQuest> eventData,
                                                                   std::shared_ptr<RoadRaceConfig> eventConfig,
                                                                   Draw draw)
    : eventData_(std::move(eventData)), eventConfig_(std::move(eventConfig)), draw_(std::move(draw)) {}

void RoadRacePlayerProgressController::CreateParticipants(int playerLevel) {
  // At least 1, so that entry 0 exists and the name count below is never negative, even with a
  // limit of 0.
  const int participants = std::max(1, eventConfig_->MaxParticipants);
  PlayerProfile* profile = PlayerProfile::Current();
  // No length limit: one draw per name, as the list's plain draw.
  const std::vector<std::string> names =
      profile != nullptr ? profile->GetRandomNicknames(participants - 1, std::numeric_limits<int>::max())
                         : std::vector<std::string>{};
  std::vector<RoadRaceEventUserData> roster(static_cast<std::size_t>(participants));
  const SimulationProfileAccess profiles = eventConfig_->ProfileAccess();
  for (int id = 1; id < participants; ++id) {
    RoadRaceEventUserData& bot = roster[static_cast<std::size_t>(id)];
    bot.UserID = id;
    bot.SessionIndex = draw_(0, 100);
    const ProfileImageIndexData images =
        profile != nullptr ? profile->GetRandomProfileImageIndexData() : ProfileImageIndexData{};
    bot.AvatarIdx = images.AvatarIdx;
    bot.BackgroundIdx = images.BackgroundIdx;
    bot.ProfileIdx = profiles.GetRandomProfileIndex(playerLevel, draw_);
    const auto index = static_cast<std::size_t>(id - 1);
    // A list shorter than asked for leaves gaps: with 3 names, opponent 4 becomes "Racer 4".
    bot.Name = index < names.size() ? names[index] : "Racer " + std::to_string(id);
  }
  // Ids of an earlier race's finishers would otherwise stand beside the new roster.
  eventData_->TopPlayers.clear();
  eventData_->PlayerDatas = std::move(roster);
  // Writes into entry 0 of the saved race's roster, so it has to follow the move above and come
  // before the save.
  UpdateMainUserProfileData();
  eventData_->Save();
}

void RoadRacePlayerProgressController::UpdateBotProgress() {
  std::vector<RoadRaceEventUserData>& roster = eventData_->PlayerDatas;
  if (roster.size() < 2) return;
  const int total = eventConfig_->TotalLevels;
  int falls = draw_(eventConfig_->MinDropNumberRange, eventConfig_->MaxDropNumberRange);
  // A draw of 9 with one opponent left becomes 1.
  falls = std::clamp(falls, 0, CountingRemainOtherPlayers());
  engine::Log::Info("numberPlayerDropped " + std::to_string(falls));
  for (std::size_t i = 1; i < roster.size(); ++i) {
    RoadRaceEventUserData& bot = roster[i];
    if (bot.IsCompleted || bot.IsLose) continue;
    if (falls > 0) {
      // Set for a fallen racer too, so IsCompleted alone does not mean the finish was reached;
      // IsLose tells the two apart.
      bot.IsCompleted = true;
      bot.IsLose = true;
      // The fall counts one more stone. std::clamp needs a low bound not above the high one, hence
      // the max with 0.
      bot.LevelProgress = std::clamp(bot.LevelProgress + 1, 0, std::max(0, total));
      --falls;
    } else {
      eventData_->IncrementPlayerProgress(bot, total);
    }
  }
  // Falls go to the first active entries, so this order also decides who falls on the next win.
  std::stable_sort(roster.begin() + 1, roster.end(), [](const RoadRaceEventUserData& a, const RoadRaceEventUserData& b) {
    return a.LevelProgress > b.LevelProgress;
  });
}

int RoadRacePlayerProgressController::CountingRemainOtherPlayers() const {
  const std::vector<RoadRaceEventUserData>& roster = eventData_->PlayerDatas;
  // begin() + 1 below would step past the end of an empty roster.
  if (roster.empty()) return 0;
  return static_cast<int>(
      std::count_if(roster.begin() + 1, roster.end(), [](const RoadRaceEventUserData& entry) { return !entry.IsLose; }));
}

void RoadRacePlayerProgressController::UpdateAllPlayerLastDisplayedProgressToLastest() {
  for (RoadRaceEventUserData& entry : eventData_->PlayerDatas) entry.LastDisplayedLevelProgress = entry.LevelProgress;
  eventData_->Save();
}

void RoadRacePlayerProgressController::UpdateMainUserProfileData() {
  if (eventData_->PlayerDatas.empty()) return;
  const PlayerProfile* profile = PlayerProfile::Current();
  const ProfileImageIndexData images = profile != nullptr ? profile->GetProfileImageIndexData() : ProfileImageIndexData{};
  RoadRaceEventUserData& entry = eventData_->PlayerDatas[0];
  entry.Name = profile != nullptr ? profile->UserName() : "You";
  entry.AvatarIdx = images.AvatarIdx;
  entry.BackgroundIdx = images.BackgroundIdx;
}

}  // namespace Velmora::Features::RoadRace
