/*
 * Keeps the player's cloud copy and board score in step with the device. At start it asks the
 * server for the copy, restores it if it is newer, and only then listens for level wins, each of
 * which sends the score and uploads the data. Uploads are held back until the server has been
 * heard from once, and refused while the copy is at a higher level than the device. DataVersion,
 * cloudHeard_ and cloudLevel_ carry what is known of the server between these steps.
 */
#include "game/features/leaderboard/global_leader_board_manager.hpp"

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/saturating.hpp"
#include "engine/io/settings.hpp"
#include "engine/json/json.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/time/application.hpp"
#include "engine/time/device_clock.hpp"
#include "game/features/nickname_rules.hpp"
#include "game/features/player_profile.hpp"
#include "kit/core/device_utilities.hpp"
#include "kit/core/listener_manager.hpp"
#include "kit/data/json_extensions.hpp"
#include "kit/data/user_data_manager.hpp"
#include "kit/services/crypto_helper.hpp"

namespace Velmora::Features::GlobalLeaderBoard {

namespace {

using ZIDeroRor::Data::UserDataManager;

constexpr const char* kSyncPath = "/players/sync";
constexpr const char* kBoardPath = "/leader-boards/";

UserDataManager* Users() { return UserDataManager::HasInstance() ? UserDataManager::Instance() : nullptr; }

std::int64_t NowUnixMilliseconds() {
  const engine::DateTime now = engine::DeviceClock::Current()->UtcNow();
  return now.ToUnixSeconds() * 1000 + now.Millisecond();
}

// The two-letter region of the device's locale ("de_AT.UTF-8" gives "AT");
// "ZZ" (unknown) when it names none.
std::string DeviceCountry() {
  // The first variable that is set and not empty decides, even when it names no region: LC_ALL="C"
  // gives "ZZ" although LANG may be "de_AT".
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    const std::string locale(value);
    const std::size_t underscore = locale.find('_');
    // Two characters must follow the underscore: "de_A" has 4 characters where 2 + 3 = 5 are
    // needed.
    if (underscore == std::string::npos || locale.size() < underscore + 3) break;
    std::string code = locale.substr(underscore + 1, 2);
    // Capitals only, so "de_at" ends as "ZZ".
    if (std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) return code;
    break;
  }
  return "ZZ";
}

void Log(const std::string& message) { engine::Log::Info("[GlobalLeaderBoard] " + message); }
void LogError(const std::string& message) { engine::Log::Error("[GlobalLeaderBoard] " + message); }

}  // namespace

std::string GlobalLeaderBoardManager::GetUniqueIdentifier() { return AndroidIdUtil::GetAndroidId(); }

// Shorter ids, the empty one included, are no error: substr takes what is there.
std::string GlobalLeaderBoardManager::MaskedId(const std::string& id) { return id.substr(0, 4) + "…"; }

void GlobalLeaderBoardManager::UseServerSettings() {
  // Values already in the config win; the settings only fill the empty ones.
  if (config->BaseURL.empty()) config->BaseURL = engine::Settings::TextOr(kServerUrlSetting, "");
  if (config->ShareKey.empty()) config->ShareKey = engine::Settings::TextOr(kShareKeySetting, "");
  // The default of a build without a server: the board stays offline, quietly.
  if (config->BaseURL.empty()) Log("No leaderboard server is set (the setting \"server_url\"); nothing is sent");
}

engine::Task<void> GlobalLeaderBoardManager::OnInited() {
  // Taken first, because the sync request below is built with it.
  UserID = GetUniqueIdentifier();
  engine::Log::Info("<color=green>UserID " + MaskedId(UserID) + "</color>");
  if (APIManager == nullptr) APIManager = gameObject().AddComponent<QDAPI::APIManager>();
  UseServerSettings();
  // A borrowed pointer: config stays the owner and has to outlive its use by the API manager. It
  // is filled from the settings before it is handed over.
  APIManager->globalLeaderBoardConfig = config.get();
  co_await APIManager->Init();
  // Stored for OverwriteData, which reads it next. It stays empty both when the request failed and
  // when the server has no copy.
  syncUserData = co_await SyncPlayerData();
  co_await OverwriteData();
  // Last of the cloud steps, so a level win cannot start an upload through this listener before
  // the restore has been decided.
  RegisterEvents();
  co_await SingletonComponent::OnInited();
}

void GlobalLeaderBoardManager::Awake() {
  SingletonComponent::Awake();
  NicknameService::SetCurrent(this);
}

void GlobalLeaderBoardManager::OnDestroy() {
  // Clears the service only if it is still this object, so one set later is not removed.
  if (NicknameService::Current() == this) NicknameService::SetCurrent(nullptr);
  UnregisterEvents();
  SingletonComponent::OnDestroy();
}

void GlobalLeaderBoardManager::RegisterEvents() {
  // The flag makes both calls repeatable. OnDestroy can also come before start-up got as far as
  // registering, and then there is nothing to take out.
  if (registered_) return;
  ListenerManager::Instance().Register(ListenType::RequestUpdateLeaderBoardOnWin,
                                       Listener(this, &GlobalLeaderBoardManager::OnLevelWin));
  registered_ = true;
}

void GlobalLeaderBoardManager::UnregisterEvents() {
  if (!registered_) return;
  ListenerManager::Instance().Unregister(ListenType::RequestUpdateLeaderBoardOnWin,
                                         Listener(this, &GlobalLeaderBoardManager::OnLevelWin));
  registered_ = false;
}

QDAPI::SyncPlayerDataRequest GlobalLeaderBoardManager::SyncRequest(std::string data, std::int64_t version) const {
  QDAPI::SyncPlayerDataRequest request;
  request.deviceId = UserID;
  request.platform = AppPlatform;
  request.packageName = engine::Application::identifier;
  request.data = std::move(data);
  request.version = version;
  request.timestamp = NowUnixMilliseconds();
  return request;
}

engine::Task<std::optional<SyncUserData>> GlobalLeaderBoardManager::SyncPlayerData() {
  if (!config->ActiveSyncUser) co_return std::nullopt;
  // Carries a default SyncUserData and version 1, not the device's own data. That data is JSON
  // text inside the request's JSON, so it is written out twice.
  const std::string body = JsonExtensions::ToJson(SyncRequest(JsonExtensions::ToJson(SyncUserData{}), 1));
  const auto reply = co_await APIManager->Post(kSyncPath, body);
  if (!reply.Success || !reply.Data) co_return std::nullopt;
  // Nothing of the answer counts unless all of it reads.
  QDAPI::SyncPlayerDataResponse answer;
  SyncUserData cloud;
  int cloudLevel = 0;
  try {
    answer = engine::json::utility::FromJson<QDAPI::SyncPlayerDataResponse>(*reply.Data);
  } catch (const std::exception& error) {
    LogError(std::string("The cloud answer does not read: ") + error.what());
    co_return std::nullopt;
  }
  if (!answer.data.empty()) {
    // The answer is nested: the decrypted text is again a response, its data field is the JSON of
    // a SyncUserData, and the user data in that is JSON text of its own.
    const std::optional<std::string> plain = QDAPI::CryptoHelper::Decrypt(answer.data, APIManager->SecretKey);
    if (!plain) co_return std::nullopt;
    try {
      const auto inner = engine::json::library::FromJson<QDAPI::SyncPlayerDataResponse>(*plain);
      cloud = engine::json::library::FromJson<SyncUserData>(inner.data);
      // OverwriteData dereferences both records without a check and relies on this one. Throwing
      // sends an incomplete copy down the same path as an unreadable one.
      if (!cloud.userData || !cloud.userProfile || !engine::json::Parse(*cloud.userProfile).is_object())
        throw engine::json::JsonError("the cloud copy lacks a record");
      cloudLevel = engine::json::utility::FromJson<ZIDeroRor::Data::UserData>(*cloud.userData).CurrentLevel;
    } catch (const std::exception& error) {
      LogError(std::string("The cloud copy does not read: ") + error.what());
      co_return std::nullopt;
    }
  }
  // Set only after the whole answer was read, so a failed sync leaves the earlier knowledge
  // untouched.
  DataVersion = answer.version;
  cloudHeard_ = true;
  cloudLevel_ = cloudLevel;
  // The server answered but holds no copy. The caller gets nothing, as after a failure, yet
  // cloudHeard_ is now true and the level 0, so a first upload is allowed.
  if (answer.data.empty()) co_return std::nullopt;
  co_return cloud;
}

engine::Task<void> GlobalLeaderBoardManager::OverwriteData() {
  if (!config->ActiveOverwriteUserData || !config->ActiveSyncUser || !syncUserData) co_return;
  UserDataManager* users = Users();
  if (users == nullptr) co_return;
  // Only a strictly newer copy replaces the device's data: device 3 and cloud 5 restores, 5 and 5
  // keeps what the device has.
  if (users->DataVersion() < DataVersion) {
    // The profile and the version follow only if the user data was taken. Otherwise the device's
    // version stays lower, and the copy still counts as newer at the next comparison.
    if (users->userData->TryOverwriteData(*syncUserData->userData)) {
      users->SetDataVersion(DataVersion);
      if (PlayerProfile* profile = PlayerProfile::Current()) {
        profile->TryOverwriteData(*syncUserData->userProfile);
        profile->RefreshData();
      }
      Log("The cloud copy at level " + std::to_string(users->CurrentLevel()) + " was restored");
    }
    users->Save();
  }
  co_await engine::NextFrame();
}

engine::Task<bool> GlobalLeaderBoardManager::EnsureCloudHeard() {
  // The returned copy is ignored; what counts is the members the sync sets. Once heard, no further
  // request is made here.
  if (!cloudHeard_) co_await SyncPlayerData();
  co_return cloudHeard_;
}

std::string GlobalLeaderBoardManager::PrepareUpload() {
  UserDataManager* users = Users();
  // From the higher of the two, so the server takes it as the newest.
  users->SetDataVersion(engine::SaturatingAdd<std::int64_t>(std::max(users->DataVersion(), DataVersion), 1));
  users->Save();
  // Empty when the server had no copy; both of its records are filled below.
  if (!syncUserData) syncUserData.emplace();
  PlayerProfile* profile = PlayerProfile::Current();
  syncUserData->userProfile = profile != nullptr ? profile->UserProfileDataJson() : "{}";
  syncUserData->userData = users->UserDataJson();
  // The version is read after it was raised, so the request and the saved data carry the same one.
  return JsonExtensions::ToJson(SyncRequest(JsonExtensions::ToJson(*syncUserData), users->DataVersion()));
}

engine::Task<bool> GlobalLeaderBoardManager::SendUpload(std::string body, int level, std::int64_t version) {
  const auto result = co_await APIManager->Put(kSyncPath, std::move(body));
  if (!result.Success) co_return false;
  // Records the level and version that were sent, since the player may have moved on during the
  // request. The maximum covers replies out of order: after 12 is confirmed, a late reply for 11
  // does not lower it.
  cloudLevel_ = std::max(cloudLevel_, level);
  DataVersion = std::max(DataVersion, version);
  co_return true;
}

engine::Task<bool> GlobalLeaderBoardManager::UpdateUserData() {
  // Offline, the failure was said once already (or there is no server).
  if (!config->ActiveSyncUser || Users() == nullptr || !APIManager->IsOnline()) co_return false;
  // Without this, a device that starts over at level 1 while the server is out of reach could
  // later replace a further copy it never saw.
  const bool heard = co_await EnsureCloudHeard();
  if (!heard) {
    LogError("The cloud copy has not been heard from; the device's data is not uploaded over it");
    co_return false;
  }
  const int level = Users()->CurrentLevel();
  // Device level 12 against cloud level 15 is refused; equal levels may upload.
  if (level < cloudLevel_) {
    LogError("The cloud copy is at level " + std::to_string(cloudLevel_) + ", further along than level " +
             std::to_string(level) + "; it is not overwritten");
    co_return false;
  }
  // A statement of its own, because it raises the data version that the next line reads. Inside
  // one call the order of the arguments would not be fixed.
  std::string body = PrepareUpload();
  co_return co_await SendUpload(std::move(body), level, Users()->DataVersion());
}

engine::Task<bool> GlobalLeaderBoardManager::UpdateUserNameData(std::string userName) {
  PlayerProfile* profile = PlayerProfile::Current();
  if (!config->ActiveSyncUser || userName.empty() || profile == nullptr || Users() == nullptr) co_return false;
  if (const auto refusal = NicknameRules::StoreRefusal(userName)) {
    LogError("The name is refused: " + *refusal);
    co_return false;
  }
  // Kept so that the profile can go back to both values if the upload fails.
  const std::string oldName = profile->UserName();
  const bool oldChanged = profile->HasChangedName();
  // Has to come before PrepareUpload, which writes the profile's JSON into the body.
  profile->UpdateNamePending(userName);
  bool sent = false;
  const bool heard = co_await EnsureCloudHeard();
  // The same conditions as in UpdateUserData, so a new name cannot push a lower level over a
  // further copy.
  if (heard && Users()->CurrentLevel() >= cloudLevel_) {
    const int level = Users()->CurrentLevel();
    std::string body = PrepareUpload();
    sent = co_await SendUpload(std::move(body), level, Users()->DataVersion());
  }
  // Looked up again, since the profile may have been replaced or removed during the waits.
  if (PlayerProfile* still = PlayerProfile::Current()) {
    if (sent) still->ConfirmName();
    else still->RestoreName(oldName, oldChanged);
  }
  if (!sent) LogError("The name did not reach the server; the profile keeps its name");
  co_return sent;
}

std::string GlobalLeaderBoardManager::GetUserName() {
  PlayerProfile* profile = PlayerProfile::Current();
  if (profile == nullptr) return "";
  // Stored in the profile as well as returned, so later calls give the same name. It takes up to
  // seven characters of the id.
  if (profile->UserName().empty()) profile->UpdateName("user_" + UserID.substr(0, 7));
  return profile->UserName();
}

bool GlobalLeaderBoardManager::HasChangedName() const {
  const PlayerProfile* profile = PlayerProfile::Current();
  return profile != nullptr && profile->HasChangedName();
}

engine::Task<bool> GlobalLeaderBoardManager::SavePlayerScoreToLeaderBoard() {
  if (!config->Active || Users() == nullptr) co_return false;
  QDAPI::PutScoreToLeaderBoardData row;
  row.deviceId = UserID;
  row.name = GetUserName();
  // The board ranks by the current level, so that is what is sent as the score.
  row.score = Users()->CurrentLevel();
  row.platform = AppPlatform;
  row.packageName = engine::Application::identifier;
  row.country = DeviceCountry();
  row.timestamp = NowUnixMilliseconds();
  const auto result = co_await APIManager->Put(kBoardPath, engine::json::utility::ToJson(row));
  co_return result.Success;
}

engine::Task<std::optional<QDAPI::LeaderBoardDataResponse>> GlobalLeaderBoardManager::GetGlobalLeaderBoard() {
  if (!config->Active) co_return std::nullopt;
  QDAPI::GetLeaderBoardBodyDataRequest request;
  request.packageName = engine::Application::identifier;
  // The board's path serves both ways: a Put hands in the player's row, a Post asks for the list.
  const auto result = co_await APIManager->Post(kBoardPath, engine::json::utility::ToJson(request));
  if (!result.Success || !result.Data) co_return std::nullopt;
  try {
    co_return engine::json::utility::FromJson<QDAPI::LeaderBoardDataResponse>(*result.Data);
  } catch (const std::exception& error) {
    // A board that cannot be read looks to the caller like a failed request, and the list then
    // keeps the rows it has.
    LogError(std::string("The board does not read: ") + error.what());
    co_return std::nullopt;
  }
}

void GlobalLeaderBoardManager::OnLevelWin() {
  // Neither task is awaited, and they do not depend on each other: the score needs config->Active,
  // the data upload ActiveSyncUser.
  SavePlayerScoreToLeaderBoard().Forget();
  UpdateUserData().Forget();
}

}  // namespace Velmora::Features::GlobalLeaderBoard
