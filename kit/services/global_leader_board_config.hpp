#pragma once
// GlobalLeaderBoardConfig: where the leaderboard server is and the key its
// requests are signed with, overwritten from the remote key
// "global_leader_board_config". Both are deployment values: empty in code
// and in the shipped file; the manager takes them from the settings
// "server_url" and "leaderboard_share_key" where the config leaves them empty.
// Its log form hides the key.

#include <string>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/json/fields.hpp"
#include "engine/json/ranges.hpp"
#include "kit/data/qd_config_asset.hpp"

class GlobalLeaderBoardConfig : public ZIDeroRor::QDUtilities::QDConfigAssetOf<GlobalLeaderBoardConfig> {
 public:
  static constexpr std::string_view kResourcePath = "Config/GlobalLeaderBoardConfig";

  std::string BaseURL;
  std::string ShareKey;
  bool Active = true;                    // the board: score upload and board fetch
  bool ActiveSyncUser = true;            // the cloud copy: fetched, uploaded and used
  bool CanShowUI = true;                 // the global tab may show
  bool ActiveOverwriteUserData = false;  // the cloud copy may replace local data at start-up

  bool CanDisplayUI() const { return Active && CanShowUI; }

  void LogToJson() const override {
    GlobalLeaderBoardConfig shown = *this;
    if (!shown.ShareKey.empty()) shown.ShareKey = "(hidden)";
    engine::Log::Info(shown.ToJson());
  }
};
VELMORA_FIELDS(GlobalLeaderBoardConfig, BaseURL, ShareKey, Active, ActiveSyncUser, CanShowUI, ActiveOverwriteUserData)
// An address and a key, never a document.
VELMORA_RANGES(GlobalLeaderBoardConfig, (BaseURL, 0, 2048), (ShareKey, 0, 256))
