#pragma once
// GlobalLeaderBoardConfig: where the leaderboard server is and the key its
// requests are signed with, overwritten from the remote key
// "global_leader_board_config". Both are deployment values: empty in code.
// Its log form hides the key.

#include <string>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/json/fields.hpp"
#include "kit/data/qd_config_asset.hpp"

class GlobalLeaderBoardConfig : public ZIDeroRor::QDUtilities::QDConfigAssetOf<GlobalLeaderBoardConfig> {
 public:
  static constexpr std::string_view kResourcePath = "Config/GlobalLeaderBoardConfig";

  bool Active = true;
  bool ActiveSyncUser = true;
  bool CanShowUI = true;
  std::string BaseURL;
  std::string ShareKey;

  void LogToJson() const override {
    GlobalLeaderBoardConfig shown = *this;
    if (!shown.ShareKey.empty()) shown.ShareKey = "(hidden)";
    engine::Log::Info(shown.ToJson());
  }
};
VELMORA_FIELDS(GlobalLeaderBoardConfig, Active, ActiveSyncUser, CanShowUI, BaseURL, ShareKey)
