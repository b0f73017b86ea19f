#pragma once
// LeaguesManager: the weekly league. It owns the configuration, the saved
// record, the event and week windows (local clock), the cups of each win,
// the ranked board, the week's bots and their simulated play, and the
// end-of-week sequence (result popup, chest, next week or new event).

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/task.hpp"
#include "engine/time/date_time.hpp"
#include "game/features/leagues/league_player_profile_config.hpp"
#include "game/features/leagues/league_types.hpp"
#include "game/features/leagues/leagues_config.hpp"
#include "game/features/leagues/leagues_data.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/data/item.hpp"
#include "kit/data/shipped_config.hpp"

namespace Velmora::Features::Leagues {

class LeaguesManager : public SingletonComponent<LeaguesManager> {
 public:
  // The shipped configurations, the instances the remote values overwrite.
  std::shared_ptr<LeaguesConfig> config = ShippedConfig<LeaguesConfig>();
  std::shared_ptr<LeaguesRewardConfig> rewardConfig = ShippedConfig<LeaguesRewardConfig>();
  std::array<std::shared_ptr<LeaguePlayerProfileConfig>, LeaguePlayerProfileConfig::kProfileCount> botProfiles =
      LoadBotProfiles();
  bool ConfigActive = config->Active;
  int LevelUnlock = config->LevelUnlock;
  std::shared_ptr<LeaguesData> data = std::make_shared<LeaguesData>();

  // Local times; the minimum until a league is started.
  engine::DateTime startRankTime;
  engine::DateTime endRankTime;
  engine::DateTime endEventTime;
  LeagueRankConfig currentRankConfig;
  // A league has been started or resumed in this run.
  bool isActive = false;

  static std::array<std::shared_ptr<LeaguePlayerProfileConfig>, LeaguePlayerProfileConfig::kProfileCount>
  LoadBotProfiles();

  bool IsActive() const { return isActive; }
  LeagueType CurrentRank() const { return data->CurrentRank; }
  int CurrentWinStreak() const { return data->WinStreak; }
  int CurrentCup() const { return data->Score; }
  // Not saved: the caller saves (SaveData).
  void SetCurrentCup(int cups) { data->Score = cups; }
  int PromotionCount() const { return currentRankConfig.PromotionCount; }
  int DemotionCount() const { return currentRankConfig.DemotionCount; }

  // Configured active and the player's level at least LevelUnlock.
  bool IsUnlock() const;
  bool IsReachedExactNextUnlockLevel() const;
  // The local clock is past the week's / the event's end.
  bool IsRankEnded() const;
  bool IsEventEnded() const;
  // The tier's entry of LeagueRankConfigs; a missing one is logged and reads
  // as an empty tier.
  LeagueRankConfig GetCurrentRankConfig() const;
  int GetScore(int winStreak) const;
  std::string GetRemainingEventTime() const;

  // Starts or resumes the league when it is unlocked. A caller arriving while
  // another start runs waits for that one instead of starting again.
  engine::Task<void> StartLeague();
  // Runs on: the league started if need be, then, when it runs, the
  // leaderboard's scroll screen with its tab lit.
  void ShowScrollScreenLeaderBoard();
  // What the menu bar's leaderboard tab asks of the leagues.
  static void ConnectMenuBar();

  bool IsFullDummiesUser() const;
  std::vector<LeaguesUserCellData> GetLeaguesUserCellData() const;
  struct EndRankResult {
    LeaguesEndEventResult result = LeaguesEndEventResult::Unchange;
    std::vector<LeaguesUserCellData> rows;
    LeaguesUserCellData yours;
  };
  EndRankResult GetEndRankResult() const;
  // Runs on: the result popup, the chest, then the next week.
  void OnEndRankHandle();
  bool IsEndRankRunning() const { return endRankRunning_; }
  void StartNewLeague(LeaguesEndEventResult result);
  void StartNewEventSession();
  std::vector<ZIDeroRor::Data::Item> GetItemsEndLeagueRewards(const LeaguesUserCellData& row) const;
  void OnWinLevel();
  // Streak 0, saved (before the manager's start the record has not been
  // read, and a save would overwrite it).
  void ResetWinStreak();
  void SaveData();

  // The bots (leagues_bots.cpp). Adds `botCount` bots (0: the tier's random
  // count), never beyond a full board; a creation arriving while another runs
  // waits for it and then counts what is left.
  engine::Task<void> CreateBotDataAsync(int botCount);
  // Runs on: fills the board up to MaxUser − 1 bots.
  void CreateMoreDummies();
  // Replays every bot's play up to now and saves; after the week's end the
  // end-of-week sequence instead (when allowed).
  void RunBots(bool canShowRewardEndRank);

 protected:
  engine::Task<void> OnInited() override;
  void OnDestroy() override;

 private:
  engine::Task<void> StartLeagueNow();
  engine::Task<void> EndRankSequence();
  // The week's chest paid and the week moved on in one commit (below).
  void PayChestAndMoveOn(const std::vector<ZIDeroRor::Data::Item>& items, LeaguesEndEventResult result);
  engine::Task<void> NextLeague(LeaguesEndEventResult result);
  engine::Task<void> NewEventSession();
  engine::Task<void> WinLevel();
  void OnEndEventHandle();
  void SimulateBot(DummyUserData& bot);
  // The profile index drawn by weight; negative weights are refused (read as 0).
  int DrawProfileIndex(double unitDraw) const;

  bool starting_ = false;
  bool creatingBots_ = false;
  bool endRankRunning_ = false;
  // Once the week's chest is paid: the record as saved, moved on to the next
  // week (or, after the event's last week, to a new event), while the run
  // still shows the ended week until the next one starts. Saves write it.
  std::unique_ptr<LeaguesData> movedOn_;
  bool listening_ = false;
};

}  // namespace Velmora::Features::Leagues
