/*
 * Holds the race's rules over one saved record: joining, moving the runners, failing and paying.
 * Joining builds the roster with the player at index 0, which the progress, winner and prize code
 * relies on. From then on each won level moves the player and the opponents together, until the
 * player finishes, fails or runs out of time. Changes are saved as they are made, and those that
 * affect the icon are announced afterwards.
 */
#include "game/features/road_race/road_race_manager.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/features/road_race/road_race_time_based_event.hpp"
#include "game/gameplay/level_events.hpp"
#include "kit/core/listener.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/data/qd_data_asset.hpp"

namespace Velmora::Features::RoadRace {

namespace {

int PlayerLevel() {
  using ZIDeroRor::Data::UserDataManager;
  return UserDataManager::HasInstance() ? UserDataManager::Instance()->CurrentLevel() : 1;
}

}  // namespace

void RoadRaceManager::Awake() {
  SingletonComponent::Awake();
  Gameplay::LevelEvents::OnWinProgress.Add(Listener(this, &RoadRaceManager::OnWinLevel));
}

void RoadRaceManager::OnDestroy() {
  Gameplay::LevelEvents::OnWinProgress.Remove(Listener(this, &RoadRaceManager::OnWinLevel));
  SingletonComponent::OnDestroy();
}

engine::Task<void> RoadRaceManager::OnInited() {
  // The draw override is looked up on each call, so one set after this point still takes effect.
  controller_ = std::make_unique<RoadRacePlayerProgressController>(eventData, eventConfig, [this](int min, int max) {
    return draw ? draw(min, max) : engine::Random::Range(min, max);
  });
  co_await ZIDeroRor::Data::InitAndLoad(eventData);
}

void RoadRaceManager::Save() {
  // Before initialisation has finished nothing is written; the change stays in memory only.
  if (IsInitedSingleton()) eventData->Save();
}

void RoadRaceManager::SetFirstTimeJoin(bool value) {
  eventData->isFirstTimeJoin = value;
  Save();
  // Comes after the flag is set, because the icon's listener reads the flag straight back.
  OnUpdateNotify.Invoke();
}

void RoadRaceManager::SetShowedPreview() {
  eventData->isShowPreviewThisSession = true;
  Save();
  OnUpdateNotify.Invoke();
}

void RoadRaceManager::SetEventFailed() {
  eventData->isLose = true;
  Save();
}

void RoadRaceManager::SetShowedPopupLoseGame() {
  eventData->isShowedPopupLoseGame = true;
  Save();
}

bool RoadRaceManager::IsWindowOpen() const {
  // With no live event attached, a start time other than 0 stands for an open window.
  return raceTimeBasedEvent == nullptr ? eventData->startTimeTick != 0 : raceTimeBasedEvent->IsActive();
}

bool RoadRaceManager::IsShowLoseProgressWarning() const {
  return IsWindowOpen() && !eventData->isLose && !eventData->isFirstTimeJoin;
}

bool RoadRaceManager::CanShowedFlowWhenBackHome() const {
  return !eventData->isShowedPopupLoseGame && PlayerLevel() >= eventConfig->LevelUnlock && !eventData->isClaimed;
}

int RoadRaceManager::CurrentUserLevelProgress() const {
  return eventData->PlayerDatas.empty() ? 0 : eventData->PlayerDatas[0].LevelProgress;
}

bool RoadRaceManager::IsClaimableReward() const {
  // An empty roster reads as progress 0, so it is ruled out on its own; a TotalLevels of 0 would
  // otherwise pass.
  return !eventData->PlayerDatas.empty() && CurrentUserLevelProgress() >= eventConfig->TotalLevels &&
         !eventData->isClaimed;
}

int RoadRaceManager::ExistPlayingPlayer() const {
  // Counts the player too, as well as runners who have already finished.
  return static_cast<int>(std::count_if(eventData->PlayerDatas.begin(), eventData->PlayerDatas.end(),
                                        [](const RoadRaceEventUserData& entry) { return !entry.IsLose; }));
}

std::vector<RoadRaceEventUserData> RoadRaceManager::GetOtherRewardPlayers() const {
  std::vector<RoadRaceEventUserData> winners;
  // Starts at 1 to leave out the player.
  for (std::size_t i = 1; i < eventData->PlayerDatas.size(); ++i) {
    const RoadRaceEventUserData& entry = eventData->PlayerDatas[i];
    if (!entry.IsLose && entry.LevelProgress >= eventConfig->TotalLevels) winners.push_back(entry);
  }
  return winners;
}

int RoadRaceManager::GetRewardCoin() const {
  // Whole-number division: 2000 coins with 2 other winners give 2000 / 3 = 666 each, and the
  // remainder is paid to nobody.
  return eventConfig->TotalPrizeCoins / (1 + static_cast<int>(GetOtherRewardPlayers().size()));
}

void RoadRaceManager::ClaimReward() {
  // Held to the end of the method, so the claimed flag and the coins are both saved while it is
  // alive.
  auto commit = ZIDeroRor::Data::data_store::Together();
  using ZIDeroRor::Data::Item;
  using ZIDeroRor::Data::ItemType;
  using ZIDeroRor::Data::UserDataManager;
  const int coins = GetRewardCoin();
  // Makes IsClaimableReward false from here on, so callers that check it first do not pay the same
  // race twice.
  eventData->isClaimed = true;
  Save();
  if (UserDataManager::HasInstance()) {
    UserDataManager::Instance()->Claim(std::vector<Item>{Item(ItemType::Coin, coins)});
    UserDataManager::Instance()->Save();
  }
}

engine::Task<void> RoadRaceManager::JoinRace() {
  // A joined race with a roster is left untouched, so repeated showings keep its progress. A
  // joined race whose roster is empty is built anew.
  if (controller_ == nullptr || (!eventData->isFirstTimeJoin && !eventData->PlayerDatas.empty())) co_return;
  controller_->CreateParticipants(PlayerLevel());
  eventData->isFirstTimeJoin = false;
  Save();
  OnUpdateNotify.Invoke();
}

void RoadRaceManager::OnWinLevel() {
  if (!eventData->isFirstTimeJoin) PlayerWinLevel();
}

void RoadRaceManager::PlayerWinLevel() {
  if (controller_ == nullptr || eventData->isFirstTimeJoin || eventData->isClaimed || eventData->isLose) return;
  // The time left comes from the saved record, so a win after the window's end moves nobody.
  if (eventData->PlayerDatas.empty() || eventData->GetRemainingTicks() <= 0) return;
  RoadRaceEventUserData& player = eventData->PlayerDatas[0];
  // Returns before the opponents move as well. Once the player reaches the last stone, further
  // wins add no winners here, and the player's share stays the same until it is paid.
  if (player.LevelProgress >= eventConfig->TotalLevels) return;
  eventData->IncrementPlayerProgress(player, eventConfig->TotalLevels);
  // Opponents advance only on the player's wins, one update for each, and the single save below
  // stores both moves.
  controller_->UpdateBotProgress();
  Save();
}

void RoadRaceManager::PayUnclaimedPrize() {
  // The failed flag is checked here because IsClaimableReward does not look at it.
  if (!IsClaimableReward() || eventData->isLose) return;
  engine::Log::Info("[RoadRaceManager] paying the last race's prize before the new one");
  ClaimReward();
}

}  // namespace Velmora::Features::RoadRace
