#include "game/gameplay/win_handler.hpp"

#include <algorithm>

#include "engine/tasks/awaitables.hpp"
#include "game/features/good_delivery/good_delivery_manager.hpp"
#include "game/features/piggy_bank/piggy_bank_manager.hpp"
#include "game/features/profile/profile_manager.hpp"
#include "game/features/road_race/road_race_manager.hpp"
#include "game/gameplay/game_manager.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace Velmora::Gameplay {

namespace {

using Features::Profile::ProfileManager;
using ZIDeroRor::Data::UserDataManager;

ProfileManager* Profile() { return ProfileManager::HasInstance() ? ProfileManager::Instance() : nullptr; }

}  // namespace

WinHandler::WinHandler(std::shared_ptr<const GamePlayConfig> gameplayConfig)
    : gameplayConfig(std::move(gameplayConfig)) {}

engine::Task<void> WinHandler::Execute() {
  OnWinLevel.Invoke();
  UserDataManager* user = UserDataManager::HasInstance() ? UserDataManager::Instance() : nullptr;
  const int level = user != nullptr ? user->CurrentLevel() : 0;
  popupWinData.IsContinueNextLevel =
      std::find(levelToPlayContinuously.begin(), levelToPlayContinuously.end(), level) != levelToPlayContinuously.end();
  if (GameManager::HasInstance()) GameManager::Instance()->GetLevelData();
  if (ProfileManager* profile = Profile()) profile->UpdateWinStreak();
  if (user != nullptr) {
    user->UpdateFirstTryWins();
    user->SetCurrentLevel(level + 1);
    user->Save();
  }
  if (ProfileManager* profile = Profile()) profile->CheckForUnlock();

  ListenerManager& bus = ListenerManager::Instance();
  bus.Broadcast(ListenType::RequestUpdateMasterPassOnWin);
  bus.Broadcast(ListenType::RequestUpdateLeaguesOnWin);
  bus.Broadcast(ListenType::RequestUpdateLeaderBoardOnWin);
  bus.Broadcast(ListenType::CheckUnlockFeature);

  using Features::GoodDelivery::GoodDeliveryManager;
  using Features::PiggyBank::PiggyBankManager;
  using Features::RoadRace::RoadRaceManager;
  if (PiggyBankManager::HasInstance()) PiggyBankManager::Instance()->OnWin_AddPiggyBankProgress();
  if (RoadRaceManager::HasInstance() && !RoadRaceManager::Instance()->eventData.isFirstTimeJoin)
    RoadRaceManager::Instance()->PlayerWinLevel();
  if (GoodDeliveryManager::HasInstance()) {
    GoodDeliveryManager* delivery = GoodDeliveryManager::Instance();
    if (delivery->event.IsActive() && !delivery->IsLastMilestoneComplete()) delivery->OnWinLevel();
  }
  if (ZIDeroRor::UI::BaseUIManager::HasInstance())
    ZIDeroRor::UI::BaseUIManager::Instance()->ShowPopup<App::PopupWin>(popupWinData).Forget();
  co_await engine::Yield();
}

}  // namespace Velmora::Gameplay
