#pragma once
// GlobalLeaderBoardManager: the global leaderboard and the cloud copy of the
// player's data, the one feature that talks to the leaderboard server (through
// its APIManager, on the same object). At start-up it fetches the cloud copy
// and, when the config allows it, the copy's version is above the local one
// and its level is further along, takes it over the local records; after each
// won level it uploads the board row (score = the level reached) and the
// cloud copy side by side; a chosen nickname is stored and uploaded at once;
// the global tab fetches the monthly board.
//
// The server's address and key come from the config, else from the settings
// "server_url" and "leaderboard_share_key" (the key never reaches the log,
// the device id only in part, bodies never). A server answer changes nothing
// unless it deciphers and reads whole. The device never uploads over a cloud
// copy it has not heard from (it fetches it again first) nor over one that is
// further along; each upload raises and saves the data version first, from
// the higher of the local and the server's, so the server can keep the
// newest. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/task.hpp"
#include "game/features/leaderboard/sync_user_data.hpp"
#include "game/features/player_profile.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/data/shipped_config.hpp"
#include "kit/services/api_manager.hpp"
#include "kit/services/global_leader_board_config.hpp"
#include "kit/services/leaderboard_messages.hpp"

namespace Velmora::Features::GlobalLeaderBoard {

class GlobalLeaderBoardManager : public SingletonComponent<GlobalLeaderBoardManager>, public NicknameService {
 public:
  static constexpr std::string_view kServerUrlSetting = "server_url";
  static constexpr std::string_view kShareKeySetting = "leaderboard_share_key";
  static constexpr const char* AppPlatform = "android";

  // The server client; made on this object when none was set.
  QDAPI::APIManager* APIManager = nullptr;
  // The shipped configuration, the instance the remote values overwrite.
  std::shared_ptr<GlobalLeaderBoardConfig> config = ShippedConfig<GlobalLeaderBoardConfig>();
  std::string UserID;
  // The version the server last reported (0 until it has).
  std::int64_t DataVersion = 0;
  std::optional<SyncUserData> syncUserData;

  // The cloud copy, when the server answered one that reads whole.
  engine::Task<std::optional<SyncUserData>> SyncPlayerData();
  engine::Task<void> OverwriteData();
  // Uploads the cloud copy; false when it was not sent or the server refused.
  engine::Task<bool> UpdateUserData();
  // Stores the name and uploads; on a failed upload the old name stays.
  engine::Task<bool> UpdateUserNameData(std::string userName) override;
  engine::Task<bool> SavePlayerScoreToLeaderBoard() override;
  engine::Task<std::optional<QDAPI::LeaderBoardDataResponse>> GetGlobalLeaderBoard();

  // The nickname; "user_" and the id's first 7 characters stored first when empty.
  std::string GetUserName();
  bool HasChangedName() const;
  bool CanDisplay() const { return config->CanDisplayUI(); }
  // The level the cloud copy had when last heard of (0: none, or not heard).
  int CloudLevel() const { return cloudLevel_; }

  void OnLevelWin();
  void RegisterEvents();
  void UnregisterEvents();
  static std::string GetUniqueIdentifier();
  // The id as logs may show it: its first four characters.
  static std::string MaskedId(const std::string& id);

 protected:
  engine::Task<void> OnInited() override;
  void Awake() override;
  void OnDestroy() override;

 private:
  void UseServerSettings();
  QDAPI::SyncPlayerDataRequest SyncRequest(std::string data, std::int64_t version) const;
  // The records into syncUserData, the raised version saved; the upload's body.
  std::string PrepareUpload();
  engine::Task<bool> SendUpload(std::string body, int level, std::int64_t version);
  engine::Task<bool> EnsureCloudHeard();

  bool cloudHeard_ = false;
  int cloudLevel_ = 0;
  bool registered_ = false;
};

}  // namespace Velmora::Features::GlobalLeaderBoard
