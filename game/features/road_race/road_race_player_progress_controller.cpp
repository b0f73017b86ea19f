#include "game/features/road_race/road_race_player_progress_controller.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/io/assets.hpp"
#include "engine/json/json.hpp"
#include "kit/data/const.hpp"

namespace Velmora::Features::RoadRace {

namespace {

struct NicknameList {
  std::vector<std::string> Names;
};
VELMORA_FIELDS(NicknameList, Names)

}  // namespace

std::vector<std::string> ReadNicknames(const std::string& json) {
  NicknameList list;
  engine::json::utility::FromJsonOverwrite(json, list);
  if (list.Names.empty()) throw std::runtime_error("the nickname list is empty");
  return list.Names;
}

RoadRacePlayerProgressController::RoadRacePlayerProgressController(std::shared_ptr<UserRoadRaceQuest> eventData,
                                                                   std::shared_ptr<RoadRaceConfig> eventConfig,
                                                                   Draw draw)
    : eventData_(std::move(eventData)), eventConfig_(std::move(eventConfig)), draw_(std::move(draw)) {}

void RoadRacePlayerProgressController::BuildParticipants(const std::vector<std::string>& nicknames,
                                                         const RacePlayerIdentity& player, int playerLevel) {
  const int participants = std::max(1, eventConfig_->MaxParticipants);
  std::vector<RoadRaceEventUserData> roster(static_cast<std::size_t>(participants));
  roster[0].UserID = 0;
  roster[0].Name = player.Name;
  roster[0].AvatarIdx = player.AvatarIdx;
  roster[0].BackgroundIdx = player.BackgroundIdx;
  const SimulationProfileAccess profiles = eventConfig_->ProfileAccess();
  for (int id = 1; id < participants; ++id) {
    RoadRaceEventUserData& bot = roster[static_cast<std::size_t>(id)];
    bot.UserID = id;
    bot.SessionIndex = draw_(0, 100);
    bot.AvatarIdx = draw_(0, 10);
    bot.BackgroundIdx = draw_(0, 10);
    bot.ProfileIdx = profiles.GetRandomProfileIndex(playerLevel, draw_);
    bot.Name = nicknames.empty() ? "Racer " + std::to_string(id)
                                 : nicknames[static_cast<std::size_t>(draw_(0, static_cast<int>(nicknames.size())))];
  }
  eventData_->TopPlayers.clear();
  eventData_->PlayerDatas = std::move(roster);
}

engine::Task<void> RoadRacePlayerProgressController::CreateParticipants(RacePlayerIdentity player, int playerLevel) {
  engine::AssetHandle handle = co_await engine::Assets::LoadAsync(ZIDeroRor::Data::CONST::NICKNAME_DATABASE_SO_KEY);
  const std::vector<std::string> names = ReadNicknames(handle.Text());
  handle.Release();
  BuildParticipants(names, player, playerLevel);
  eventData_->Save();
}

void RoadRacePlayerProgressController::UpdateBotProgress() {
  std::vector<RoadRaceEventUserData>& roster = eventData_->PlayerDatas;
  if (roster.size() < 2) return;
  const int total = eventConfig_->TotalLevels;
  int falls = draw_(eventConfig_->MinDropNumberRange, eventConfig_->MaxDropNumberRange);
  falls = std::clamp(falls, 0, CountingRemainOtherPlayers());
  engine::Log::Info("numberPlayerDropped " + std::to_string(falls));
  for (std::size_t i = 1; i < roster.size(); ++i) {
    RoadRaceEventUserData& bot = roster[i];
    if (bot.IsCompleted || bot.IsLose) continue;
    if (falls > 0) {
      bot.IsCompleted = true;
      bot.IsLose = true;
      bot.LevelProgress = std::clamp(bot.LevelProgress + 1, 0, std::max(0, total));
      --falls;
    } else {
      eventData_->IncrementPlayerProgress(bot, total);
    }
  }
  std::stable_sort(roster.begin() + 1, roster.end(), [](const RoadRaceEventUserData& a, const RoadRaceEventUserData& b) {
    return a.LevelProgress > b.LevelProgress;
  });
}

int RoadRacePlayerProgressController::CountingRemainOtherPlayers() const {
  const std::vector<RoadRaceEventUserData>& roster = eventData_->PlayerDatas;
  if (roster.empty()) return 0;
  return static_cast<int>(
      std::count_if(roster.begin() + 1, roster.end(), [](const RoadRaceEventUserData& entry) { return !entry.IsLose; }));
}

void RoadRacePlayerProgressController::UpdateAllPlayerLastDisplayedProgressToLastest() {
  for (RoadRaceEventUserData& entry : eventData_->PlayerDatas) entry.LastDisplayedLevelProgress = entry.LevelProgress;
  eventData_->Save();
}

void RoadRacePlayerProgressController::UpdateMainUserProfileData(const RacePlayerIdentity& player) {
  if (eventData_->PlayerDatas.empty()) return;
  RoadRaceEventUserData& entry = eventData_->PlayerDatas[0];
  entry.Name = player.Name;
  entry.AvatarIdx = player.AvatarIdx;
  entry.BackgroundIdx = player.BackgroundIdx;
}

}  // namespace Velmora::Features::RoadRace
