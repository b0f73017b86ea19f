#include "game/features/profile/profile_manager.hpp"

#include "engine/core/log.hpp"
#include "game/gameplay/level_events.hpp"
#include "kit/core/listener.hpp"
#include "kit/data/user_data_manager.hpp"

namespace Velmora::Features::Profile {

void ProfileManager::ConnectTo(ZIDeroRor::Data::UserDataManager& users) {
  users.gameHooks.statistics = []() -> ZIDeroRor::Data::IFirstTryStatistics* {
    return HasInstance() ? Instance() : nullptr;
  };
}

void ProfileManager::Awake() {
  SingletonComponent::Awake();
  using Gameplay::LevelEvents;
  LevelEvents::OnLevelWon.Add(Listener(this, &ProfileManager::UpdateWinStreak));
  LevelEvents::OnWonLevelSaved.Add(Listener(this, &ProfileManager::CheckForUnlock));
  LevelEvents::OnFirstTryEnded.Add(Listener(this, &ProfileManager::ResetWinStreak));
}

void ProfileManager::OnDestroy() {
  using Gameplay::LevelEvents;
  LevelEvents::OnLevelWon.Remove(Listener(this, &ProfileManager::UpdateWinStreak));
  LevelEvents::OnWonLevelSaved.Remove(Listener(this, &ProfileManager::CheckForUnlock));
  LevelEvents::OnFirstTryEnded.Remove(Listener(this, &ProfileManager::ResetWinStreak));
  SingletonComponent::OnDestroy();
}

engine::Task<void> ProfileManager::OnInited() {
  co_await ZIDeroRor::Data::InitAndLoad(userProfile);
  loaded_ = true;
}

void ProfileManager::Save() {
  if (!loaded_) {
    engine::Log::Warning("[ProfileManager] The profile is not loaded yet; it is not saved.");
    return;
  }
  userProfile->Save();
}

void ProfileManager::AddStatValue(StatsEnum type, int addValue) {
  userProfile->AddStatValue(type, addValue);
  Save();
}

int ProfileManager::GetStatValue(StatsEnum type) { return userProfile->GetStatValue(type); }

void ProfileManager::SetStatValue(StatsEnum type, int value) {
  userProfile->SetStatValue(type, value);
  Save();
}

void ProfileManager::UpdateWinStreak() {
  const int streak = ++userProfile->CurrentWinStreak;
  if (userProfile->GetStatValue(StatsEnum::BestWinStreak) < streak)
    userProfile->SetStatValue(StatsEnum::BestWinStreak, streak);
}

void ProfileManager::ResetWinStreak() {
  userProfile->CurrentWinStreak = 0;
  Save();
}

void ProfileManager::CheckForUnlock() {
  ++unlockChecks_;
  Save();
}

}  // namespace Velmora::Features::Profile
