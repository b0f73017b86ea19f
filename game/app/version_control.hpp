#pragma once
// The forced-update check. VersionControlConfig is both the installed
// version (the resource "Config/VersionControlConfig") and the shape of the
// remote value "version_control_config". VersionControl compares the two
// once per start: when the installed version is older it shows
// PopupForceUpdate with the remote store address, closable as the remote
// value says. A remote value that is missing, unreadable or without a
// version or build text shows nothing.

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/fields.hpp"
#include "engine/tasks/task.hpp"
#include "game/app/app_version.hpp"
#include "kit/data/qd_config_asset.hpp"

namespace ZIDeroRor::VersionControl {

class VersionControlConfig : public QDUtilities::QDConfigAssetOf<VersionControlConfig> {
 public:
  std::string Version;
  std::string BuildNumber;
  std::string StoreUrl;
  bool ShowCloseButton = true;

  // The asset at a resource path; missing or unreadable: logged, none.
  static std::optional<VersionControlConfig> Load(std::string_view resourcePath);
  // Logs the config's JSON for copying into a remote value.
  void LogJson() const;
};
VELMORA_FIELDS(VersionControlConfig, Version, BuildNumber, StoreUrl, ShowCloseButton)

struct PopupForceUpdateData {
  std::string StoreUrl;
  bool ShowCloseButton = true;

  PopupForceUpdateData(std::string storeUrl, bool showCloseButton)
      : StoreUrl(std::move(storeUrl)), ShowCloseButton(showCloseButton) {}
};

class VersionControl {
 public:
  static constexpr std::string_view kRemoteKey = "version_control_config";

  explicit VersionControl(const VersionControlConfig& config);

  AppVersion currentVersion;

  // Reads the remote value and compares; completes without waiting for the
  // popup.
  engine::Task<void> Init();
  void CompareVersions(const AppVersion& current, const AppVersion& remote, const VersionControlConfig& fetchedConfig);
};

}  // namespace ZIDeroRor::VersionControl
