/*
 * Runs the weekly league: it resumes or starts a week from the saved record, adds cups on wins,
 * and at a week's end shows the result, pays the chest and moves the player on. StartLeagueNow
 * derives the end times and the tier's configuration from the record, so they count only once
 * isActive is set. During the end sequence two records exist: data keeps the finished week for the
 * screen, while movedOn_ holds the next state and is what gets saved. Several coroutines hold a
 * handle to the manager and test it after a wait, since it may be destroyed meanwhile.
 */
#include "game/features/leagues/leagues_manager.hpp"

#include <any>
#include <cmath>
#include <functional>

#include "engine/core/log.hpp"
#include "engine/core/saturating.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/time/device_clock.hpp"
#include "game/features/leagues/league_board.hpp"
#include "game/features/leagues/popup_leagues_end_rank.hpp"
#include "game/features/leagues/popup_leagues_new_session.hpp"
#include "game/features/leagues/popup_leagues_unlock.hpp"
#include "game/features/leagues/scroll_screen_leader_board.hpp"
#include "game/features/player_profile.hpp"
#include "game/ui/game_header_controller.hpp"
#include "game/ui/popup_open_chest_reward.hpp"
#include "kit/core/date_time_extensions.hpp"
#include "kit/core/listener.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"
#include "kit/ui/menu_bar.hpp"

namespace Velmora::Features::Leagues {
namespace {

using DateTimeExtensions::QDDateTimeToString;
using DateTimeExtensions::QDStringToDateTime;
using ZIDeroRor::Data::UserDataManager;
using ZIDeroRor::UI::BaseUIManager;

constexpr int kWeekDays = 7;
constexpr int kEndRankDelayMs = 500;

LeaguesManager* Leagues() { return LeaguesManager::HasInstance() ? LeaguesManager::Instance() : nullptr; }

engine::DateTime LocalNow() { return engine::DeviceClock::Current()->Now(); }

// The minimum date means the end was never set; that is logged and still counts as past. The
// comparison is strict, so the exact end moment is not yet past.
bool IsPast(const engine::DateTime& end, const char* message) {
  if (end == engine::DateTime::MinValue()) engine::Log::Error(message);
  return LocalNow() > end;
}

// Tries to start an inactive league first, then checks again: for a locked player the start does
// nothing and no screen opens.
engine::Task<void> OpenLeaderBoard(engine::Handle<LeaguesManager> leagues) {
  if (leagues && !leagues->IsActive()) co_await leagues->StartLeague();
  if (!leagues || !leagues->IsActive()) co_return;
  if (auto* ui = BaseUIManager::Existing()) ui->ShowScrollScreen<ScrollScreenLeaderBoard>({}, true);
}

// Finishes only when the popup has been hidden. popupData is a copy kept by the coroutine, but ui
// is a reference and must outlive the wait.
engine::Task<void> ShowEndRankPopup(BaseUIManager& ui, PopupLeaguesEndRankData popupData) {
  const std::any boxed = popupData;
  switch (popupData.result) {
    case LeaguesEndEventResult::Upgrade: co_await ui.ShowPopupAndWaitForHideAsync<PopupLeaguesUpRank>(boxed); break;
    case LeaguesEndEventResult::Downgrade: co_await ui.ShowPopupAndWaitForHideAsync<PopupLeaguesDownRank>(boxed); break;
    case LeaguesEndEventResult::KeepRank: co_await ui.ShowPopupAndWaitForHideAsync<PopupLeaguesKeepRank>(boxed); break;
    case LeaguesEndEventResult::Unchange: co_await ui.ShowPopupAndWaitForHideAsync<PopupLeaguesRankUnchange>(boxed); break;
  }
}

}  // namespace

// Files are numbered from 1 and slots from 0, so profile 1 lands in slot 0. The remote config
// targets are paired with the profiles by this order.
std::array<std::shared_ptr<LeaguePlayerProfileConfig>, LeaguePlayerProfileConfig::kProfileCount>
LeaguesManager::LoadBotProfiles() {
  std::array<std::shared_ptr<LeaguePlayerProfileConfig>, LeaguePlayerProfileConfig::kProfileCount> profiles;
  for (int number = 1; number <= LeaguePlayerProfileConfig::kProfileCount; ++number)
    profiles[static_cast<std::size_t>(number - 1)] = engine::LoadSharedConfig<LeaguePlayerProfileConfig>(
        LeaguePlayerProfileConfig::ResourcePath(number), "LeaguePlayerProfileConfig");
  return profiles;
}

engine::Task<void> LeaguesManager::OnInited() {
  co_await ZIDeroRor::Data::InitAndLoad(data);
  // Registered after the load, because a win changes the loaded record, and before the start, so
  // that a win during it is heard; WinLevel then waits for the running start.
  ListenerManager::Instance().Register(ListenType::RequestUpdateLeaguesOnWin, Listener(this, &LeaguesManager::OnWinLevel));
  listening_ = true;
  co_await StartLeague();
}

void LeaguesManager::OnDestroy() {
  // The manager can be destroyed while its data is still loading, before it has registered.
  if (listening_)
    ListenerManager::Instance().Unregister(ListenType::RequestUpdateLeaguesOnWin,
                                           Listener(this, &LeaguesManager::OnWinLevel));
  listening_ = false;
  SingletonComponent::OnDestroy();
}

bool LeaguesManager::IsUnlock() const {
  return ConfigActive && UserDataManager::HasInstance() && UserDataManager::Instance()->CurrentLevel() >= LevelUnlock;
}

// True at one level only: with an unlock level of 10 it holds at 10 and no longer at 11.
bool LeaguesManager::IsReachedExactNextUnlockLevel() const {
  return UserDataManager::HasInstance() && UserDataManager::Instance()->CurrentLevel() == LevelUnlock;
}

bool LeaguesManager::IsRankEnded() const { return IsPast(endRankTime, "Error! Check this logic"); }
bool LeaguesManager::IsEventEnded() const { return IsPast(endEventTime, "Error! Check this logic."); }

// The tier's number is the index into the configured list. A tier outside the list is logged and
// yields a default configuration, so callers get a value either way.
LeagueRankConfig LeaguesManager::GetCurrentRankConfig() const {
  const int tier = static_cast<int>(data->CurrentRank);
  if (tier < 0 || tier >= static_cast<int>(config->LeagueRankConfigs.size())) {
    engine::Log::Error("[Leagues] No configuration for the tier " + LeagueTypeName(data->CurrentRank));
    return LeagueRankConfig{};
  }
  return config->LeagueRankConfigs[static_cast<std::size_t>(tier)];
}

int LeaguesManager::GetScore(int winStreak) const { return Board::GetScore(config->WinStreakCupRewards, winStreak); }

// Counts down to the end of the week, not of the whole event.
std::string LeaguesManager::GetRemainingEventTime() const {
  if (!isActive) return "End";
  return Board::RemainingTimeText(endRankTime - LocalNow());
}

// Lets one start run at a time. A second caller waits for the first to finish and returns without
// starting again, so callers must test isActive afterwards: returning does not mean the league
// runs.
engine::Task<void> LeaguesManager::StartLeague() {
  if (starting_) {
    // A destroyed manager also ends the wait.
    std::function<bool()> started = [self = engine::Handle<LeaguesManager>(this)] { return !self || !self->starting_; };
    co_await engine::WaitUntil(std::move(started));
    co_return;
  }
  starting_ = true;
  try {
    co_await StartLeagueNow();
  } catch (...) {
    // Cleared on failure too, or later callers would wait forever.
    starting_ = false;
    throw;
  }
  starting_ = false;
}

engine::Task<void> LeaguesManager::StartLeagueNow() {
  if (!IsUnlock()) co_return;
  engine::DateTime eventStart;
  // No event yet, or one just reset: the event and its first week start at the same moment.
  if (data->StartEventTime.empty()) {
    eventStart = LocalNow();
    startRankTime = eventStart;
    data->StartEventTime = QDDateTimeToString(eventStart);
    data->StartRankTime = data->StartEventTime;
    currentRankConfig = GetCurrentRankConfig();
    co_await CreateBotDataAsync(0);
  } else {
    eventStart = QDStringToDateTime(data->StartEventTime);
    // A saved week start is kept even when that week is long over, so that IsRankEnded reports it
    // and its result can still be shown and paid.
    if (!data->StartRankTime.empty()) {
      startRankTime = QDStringToDateTime(data->StartRankTime);
    } else {
      // After a week's reset the new week is placed on the event's seven-day grid, not at the
      // current moment. At 16.5 days into the event, 16.5 / 7 rounds down to 2, so the week starts
      // at day 14 and has 4.5 days left; weeks missed in between are skipped.
      const float days = static_cast<float>((LocalNow() - eventStart).TotalDays());
      const int weeks = static_cast<int>(std::floor(days / static_cast<float>(kWeekDays)));
      startRankTime = eventStart.AddDays(static_cast<double>(kWeekDays) * weeks);
      data->StartRankTime = QDDateTimeToString(startRankTime);
      currentRankConfig = GetCurrentRankConfig();
      co_await CreateBotDataAsync(0);
    }
  }
  endRankTime = startRankTime.AddDays(kWeekDays);
  endEventTime = eventStart.AddDays(static_cast<double>(kWeekDays) * config->DurationInWeeks);
  currentRankConfig = GetCurrentRankConfig();
  // Set last, since other methods take it as the sign that both end times are valid.
  isActive = true;
}

void LeaguesManager::ShowScrollScreenLeaderBoard() { OpenLeaderBoard(engine::Handle<LeaguesManager>(this)).Forget(); }

// Each callback looks the manager up when called, so it may be connected before the manager
// exists; without one the answers are false or 0.
void LeaguesManager::ConnectMenuBar() {
  using ZIDeroRor::UI::MenuBar;
  MenuBar::features.leaguesConfigActive = [] { return Leagues() != nullptr && Leagues()->ConfigActive; };
  MenuBar::features.leaguesUnlocked = [] { return Leagues() != nullptr && Leagues()->IsUnlock(); };
  MenuBar::features.leaguesUnlockLevel = [] { return Leagues() != nullptr ? Leagues()->LevelUnlock : 0; };
  MenuBar::features.showLeaderBoard = [] {
    if (LeaguesManager* leagues = Leagues()) leagues->ShowScrollScreenLeaderBoard();
  };
  MenuBar::features.showLeaguesUnlockPopup = [] {
    if (auto* ui = BaseUIManager::Existing()) ui->ShowPopup<PopupLeaguesUnlock>().Forget();
  };
}

bool LeaguesManager::IsFullDummiesUser() const { return Board::IsFull(*data, currentRankConfig); }

std::vector<LeaguesUserCellData> LeaguesManager::GetLeaguesUserCellData() const {
  LeaguesUserCellData look;
  if (PlayerProfile* profile = PlayerProfile::Current()) {
    const ProfileImageIndexData images = profile->GetProfileImageIndexData();
    look.avatarIndex = images.AvatarIdx;
    look.frameIndex = images.FrameIdx;
    look.backgroundIndex = images.BackgroundIdx;
  }
  return Board::RankRows(*data, currentRankConfig, look);
}

// Ranks the board once and picks the player's row from it. A tier outside the configured list is
// only logged; the result is still worked out from currentRankConfig.
LeaguesManager::EndRankResult LeaguesManager::GetEndRankResult() const {
  EndRankResult outcome;
  outcome.rows = GetLeaguesUserCellData();
  for (const LeaguesUserCellData& row : outcome.rows)
    if (row.isYourScore) outcome.yours = row;
  const int tier = static_cast<int>(data->CurrentRank);
  if (tier < 0 || tier >= static_cast<int>(config->LeagueRankConfigs.size()))
    engine::Log::Error("Error! Check this logic.");
  outcome.result = Board::EndRankResult(IsFullDummiesUser(), outcome.yours.rank, data->CurrentRank, currentRankConfig);
  return outcome;
}

std::vector<ZIDeroRor::Data::Item> LeaguesManager::GetItemsEndLeagueRewards(const LeaguesUserCellData& row) const {
  if (row.rewardType == ChestReward::None) return {};
  return rewardConfig->GetItemsRewards(row.rewardType);
}

void LeaguesManager::OnEndRankHandle() {
  // One sequence at a time: a second show of the screen while the popups
  // are up must not stack them again.
  if (endRankRunning_) return;
  EndRankSequence().Forget();
}

// The outcome is fixed before the first wait, so the popup, the chest and the tier change all rest
// on the same ranking. Payment and save come before the chest popup: closing the app while it is
// open neither loses the chest nor leaves the week open to be paid again.
engine::Task<void> LeaguesManager::EndRankSequence() {
  endRankRunning_ = true;
  engine::Handle<LeaguesManager> self(this);
  const EndRankResult outcome = GetEndRankResult();
  const PopupLeaguesEndRankData popupData{data->CurrentRank, outcome.result};
  co_await engine::Delay(kEndRankDelayMs);
  if (BaseUIManager* ui = BaseUIManager::Existing()) co_await ShowEndRankPopup(*ui, popupData);
  if (!self) co_return;
  const std::vector<ZIDeroRor::Data::Item> items = GetItemsEndLeagueRewards(outcome.yours);
  PayChestAndMoveOn(items, outcome.result);
  if (!items.empty() && UserDataManager::HasInstance()) {
    co_await engine::NextFrame();
    if (UI::Header::GameHeaderController::HasInstance()) UI::Header::GameHeaderController::Instance()->UpdateCoin();
    // The chest popup opens only for items it can show; its wait ends at once otherwise.
    if (BaseUIManager* ui = BaseUIManager::Existing())
      co_await ui->ShowPopupAndWaitForHideAsync<UI::PopupOpenChestReward>(UI::PopupOpenChestRewardData(items));
  }
  if (!self) co_return;
  co_await NextLeague(outcome.result);
  if (self) endRankRunning_ = false;
}

void LeaguesManager::PayChestAndMoveOn(const std::vector<ZIDeroRor::Data::Item>& items,
                                       LeaguesEndEventResult result) {
  // Held to the end of the method, so it spans both the claim and the save; a chest paid without
  // the move would be paid again.
  auto commit = ZIDeroRor::Data::data_store::Together();
  if (!items.empty() && UserDataManager::HasInstance()) UserDataManager::Instance()->Claim(items);
  // A copy, because the screen still shows the finished week from data.
  movedOn_ = std::make_unique<LeaguesData>(*data);
  if (IsEventEnded()) {
    movedOn_->ResetEvent();
  } else {
    // ResetRank leaves the tier alone, so the new one is set separately, worked out from the
    // finished week's tier.
    movedOn_->ResetRank();
    movedOn_->CurrentRank = NextLeagueType(data->CurrentRank, result);
  }
  SaveData();
}

void LeaguesManager::StartNewLeague(LeaguesEndEventResult result) { NextLeague(result).Forget(); }

// With the event over, this only offers a new session and leaves movedOn_ in place, so saves keep
// writing the reset record until NewEventSession runs.
engine::Task<void> LeaguesManager::NextLeague(LeaguesEndEventResult result) {
  if (IsEventEnded()) {
    OnEndEventHandle();
    co_return;
  }
  // PayChestAndMoveOn changed only its copy, so data still has the old tier here and the player
  // moves once, not twice.
  const LeagueType next = NextLeagueType(data->CurrentRank, result);
  // From here on SaveData writes data again, which is about to become the new week.
  movedOn_.reset();
  data->ResetRank();
  data->CurrentRank = next;
  // The cleared week start makes StartLeagueNow create a new week and new bots; listeners are told
  // only after that.
  co_await StartLeague();
  ListenerManager::Instance().Broadcast(ListenType::RequestUpdateLeaguesData);
}

void LeaguesManager::OnEndEventHandle() {
  if (!IsEventEnded()) return;
  if (BaseUIManager* ui = BaseUIManager::Existing()) ui->ShowPopup<PopupLeaguesNewSession>().Forget();
}

void LeaguesManager::StartNewEventSession() { NewEventSession().Forget(); }

// Once a new event is running its end lies ahead, so a further call does nothing. The cleared
// event start makes StartLeague begin the event at the current moment, in the lowest record a new
// player has.
engine::Task<void> LeaguesManager::NewEventSession() {
  if (!IsEventEnded()) co_return;
  movedOn_.reset();
  data->ResetEvent();
  co_await StartLeague();
  ListenerManager::Instance().Broadcast(ListenType::RequestUpdateLeaguesData);
}

void LeaguesManager::OnWinLevel() { WinLevel().Forget(); }

engine::Task<void> LeaguesManager::WinLevel() {
  if (!IsUnlock()) co_return;
  engine::Handle<LeaguesManager> self(this);
  // The win that reaches the unlock level finds no running league and starts it here.
  if (!isActive) co_await StartLeague();
  // A win after the week's end earns no cups and no streak until the next week has begun.
  if (!self || !isActive || IsEventEnded() || IsRankEnded()) co_return;
  // Cups are based on the streak before this win: at a streak of 2 the player earns GetScore(2),
  // and only then does the streak become 3.
  data->Score = engine::AddToBalance(data->Score, GetScore(data->WinStreak));
  data->WinStreak = engine::AddToBalance(data->WinStreak, 1);
  SaveData();
}

void LeaguesManager::ResetWinStreak() {
  data->WinStreak = 0;
  // Before initialisation is done the reset stays in memory, as the record may not have been
  // loaded yet.
  if (IsInitedSingleton()) SaveData();
}

// While movedOn_ exists, data is the finished week. Saving that would put the week back in the
// store, and its chest could be paid again at the next start.
void LeaguesManager::SaveData() {
  if (movedOn_) {
    movedOn_->Save();
    return;
  }
  data->Save();
}

}  // namespace Velmora::Features::Leagues
