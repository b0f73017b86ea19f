/*
 * Keeps the installed version from construction, reads the remote value in Init and hands both to
 * CompareVersions, which decides about the popup. RemoteConfigManager must exist and hold its
 * values before Init is called, because Init does not wait or try again. When something needed is
 * absent, the check ends without a popup and the task still completes.
 */
#include "game/app/version_control.hpp"

#include "engine/core/log.hpp"
#include "engine/io/config_resource.hpp"
#include "game/app/popup_force_update.hpp"
#include "kit/services/remote_config_manager.hpp"
#include "kit/ui/base_ui_manager.hpp"

namespace ZIDeroRor::VersionControl {

std::optional<VersionControlConfig> VersionControlConfig::Load(std::string_view resourcePath) {
  return engine::LoadConfigResource<VersionControlConfig>(resourcePath, "VersionControlConfig");
}

void VersionControlConfig::LogJson() const {
  const std::string json = ToJson();
  // An empty string is how a failed conversion shows here, so it is logged as a warning and not
  // offered for copying.
  if (json.empty())
    engine::Log::Warning("Failed to convert version config to JSON.");
  else
    engine::Log::Info("Copy to clipboard: " + json);
}

VersionControl::VersionControl(const VersionControlConfig& config) : currentVersion(config.Version, config.BuildNumber) {}

engine::Task<void> VersionControl::Init() {
  if (!RemoteConfigManager::HasInstance()) co_return;
  const std::optional<VersionControlConfig> fetched =
      RemoteConfigManager::Instance()->Get<VersionControlConfig>(kRemoteKey);
  // Both texts must be present before an AppVersion is made of them, since text that does not
  // parse becomes version 0.0.0 or build 0 and would be compared like a real one.
  if (!fetched || fetched->Version.empty() || fetched->BuildNumber.empty()) co_return;
  CompareVersions(currentVersion, AppVersion(fetched->Version, fetched->BuildNumber), *fetched);
}

void VersionControl::CompareVersions(const AppVersion& current, const AppVersion& remote,
                                     const VersionControlConfig& fetchedConfig) {
  // Equal versions stop here too. Installed 1.2.3 build 45 goes on against 1.2.3 build 46, but
  // returns against 1.2.2 build 99, as the build counts only between equal versions.
  if (!(current < remote)) return;
  engine::Log::Info("[VersionControl] installed " + current.ToString() + " is older than " + remote.ToString());
  // Without a UI manager the log line above is the only result.
  if (UI::BaseUIManager* ui = UI::BaseUIManager::Existing())
    ui->ShowPopup<PopupForceUpdate>(PopupForceUpdateData(fetchedConfig.StoreUrl, fetchedConfig.ShowCloseButton)).Forget();
}

}  // namespace ZIDeroRor::VersionControl
