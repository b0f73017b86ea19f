/*
 * Fills the stats tab's texts and list. Init writes the name and subscribes to its changes, Show
 * refreshes the list, level and join date, and OnDestroy ends the subscription.
 */
#include "game/features/profile/profile_stats_controller.hpp"

#include "game/features/profile/profile_manager.hpp"
#include "kit/core/listener.hpp"
#include "kit/data/user_data_manager.hpp"

namespace Velmora::Features::Profile {

void ProfileStatsController::Init() {
  if (!ProfileManager::HasInstance()) return;
  ProfileManager& manager = *ProfileManager::Instance();
  UpdateNameText(manager.UserName());
  // Init can run again to refresh the name; this keeps it from subscribing twice.
  if (listening_) return;
  manager.OnChangeName.Add(Listener(this, &ProfileStatsController::UpdateNameText));
  listening_ = true;
}

void ProfileStatsController::OnDestroy() {
  // The manager may be gone before the tab, so it is looked up again here.
  if (listening_ && ProfileManager::HasInstance())
    ProfileManager::Instance()->OnChangeName.Remove(Listener(this, &ProfileStatsController::UpdateNameText));
}

void ProfileStatsController::UpdateNameText(const std::string& name) {
  if (nameText != nullptr) nameText->text = name;
}

void ProfileStatsController::Show() {
  if (scrollController != nullptr) scrollController->Reload();
  using ZIDeroRor::Data::UserDataManager;
  // Without user data the level reads 0.
  if (levelText != nullptr)
    levelText->text = std::to_string(UserDataManager::HasInstance() ? UserDataManager::Instance()->CurrentLevel() : 0);
  if (joinText != nullptr && ProfileManager::HasInstance()) joinText->text = ProfileManager::Instance()->JoinDate();
}

}  // namespace Velmora::Features::Profile
