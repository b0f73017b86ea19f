/*
 * Brings the level list and the level files it names onto the disk, skipping files that already
 * have the right MD5. DownloadLevelConfigFromRemote is the entry: it waits for the remote
 * configuration, checks the folders, then takes the debug or the regular path. On the regular path
 * the checksum kept in Prefs under LevelConfigKey is the marker of a finished list, and an error
 * empties it so that a later run tries again. The debug path uses a flag of its own and compares
 * no checksums.
 */
#include "kit/services/qd_cloud_data_manager.hpp"

#include <fstream>
#include <stdexcept>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/crypto/crypto.hpp"
#include "engine/io/data_folder.hpp"
#include "engine/io/prefs.hpp"
#include "engine/io/relative_path.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/tasks/completion_source.hpp"
#include "engine/tasks/when.hpp"
#include "kit/data/const.hpp"
#include "kit/data/obfuscation_helper.hpp"
#include "kit/data/prefs_extension.hpp"
#include "kit/data/qd_file_security.hpp"
#include "kit/services/checksum_helper.hpp"
#include "kit/services/qd_remote_config.hpp"

namespace {

// Empty fields are kept: "a,,b" gives "a", "" and "b", and an empty line gives one empty field.
// Quotes have no meaning, so a comma always splits.
std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1) {
    fields.push_back(line.substr(start, comma - start));
  }
  fields.push_back(line.substr(start));
  return fields;
}

// The lists are opened in binary mode, so a CRLF line keeps its '\r'. Left there it would stick to
// the last field, which in a three-field row is the MD5, and no file would match.
std::string WithoutCarriageReturn(std::string line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// Takes the tasks by value so that the coroutine owns them while it waits. No tasks give true,
// which lets a list without rows count as complete.
engine::Task<bool> AllArrived(std::vector<engine::Task<bool>> downloads) {
  const std::vector<bool> arrived = co_await engine::WhenAll(std::move(downloads));
  bool all = true;
  for (const bool one : arrived) all = all && one;
  co_return all;
}

}  // namespace

engine::Task<void> QDCloudDataManager::OnInited() {
  // A downloader set before Init is kept.
  if (!fileDownloader) fileDownloader = std::make_unique<QDFileDownloader>();
  co_await engine::Yield();
}

// DownloadLevelConfigFromRemote checks both folders beforehand; the throw covers the public steps
// when they are called directly, or a config that changed in between.
std::filesystem::path QDCloudDataManager::LevelFolder() const {
  if (auto folder = cloudConfig->LevelFolder()) return *folder;
  throw std::runtime_error("the level folder '" + cloudConfig->LevelDataPath + "' is refused");
}

std::filesystem::path QDCloudDataManager::ListFolder() const {
  if (auto folder = cloudConfig->ListFolder()) return *folder;
  throw std::runtime_error("the list folder '" + cloudConfig->LevelConfigPath + "' is refused");
}

// One refused folder stops both paths, even when the other folder is fine.
bool QDCloudDataManager::FoldersAreSafe() const {
  const bool safe = cloudConfig->LevelFolder() && cloudConfig->ListFolder();
  if (!safe) {
    engine::Log::Error("The cloud level folders must stay below the data folder; refused LevelDataPath '" +
                       cloudConfig->LevelDataPath + "', LevelConfigPath '" + cloudConfig->LevelConfigPath +
                       "': no level is downloaded");
  }
  return safe;
}

engine::Task<void> QDCloudDataManager::DownloadLevelConfigFromRemote() {
  downloading_ = true;
  // Clears the flag on every way out, be it an early co_return, an exception or the end of the
  // method.
  struct Done {
    bool& downloading;
    ~Done() { downloading = false; }
  } done{downloading_};
  // Without an instance there is nothing to wait for, and the download starts with the config as
  // it is.
  if (QDRemoteConfig::HasInstance() && !QDRemoteConfig::Instance()->IsInitialized) {
    engine::CompletionSource<void> fetched;
    const auto id = QDRemoteConfig::OnCompleteFetchData.Add(std::function<void()>([fetched] {
      // Captures are const in a lambda that is not mutable, hence the local copy; setting its
      // result completes the task awaited below.
      auto source = fetched;
      source.TrySetResult();
    }));
    co_await fetched.task();
    QDRemoteConfig::OnCompleteFetchData.Remove(id);
  }
  // Tested only after the wait, so a config set or changed during the fetch is the one that
  // counts.
  if (!cloudConfig || !FoldersAreSafe()) co_return;
  if (!fileDownloader) fileDownloader = std::make_unique<QDFileDownloader>();
  if (PrefsExtension::GetBool(cloudConfig->DebugLevelConfigKey)) {
    co_await TryDownloadDebugLevelConfigData();
  } else {
    co_await TryDownloadLevelConfigData();
  }
}

engine::Task<void> QDCloudDataManager::TryDownloadLevelConfigData() {
  // An address without a checksum is not fetched, because the list could not be verified.
  if (cloudConfig->LevelConfigFileURL.empty() || cloudConfig->LevelConfigFileChecksum.empty()) co_return;
  if (engine::Prefs::GetString(cloudConfig->LevelConfigKey) == cloudConfig->LevelConfigFileChecksum) co_return;
  const std::filesystem::path path = ListFolder() / kListFileName;
  std::string failure;
  try {
    bool present = false;
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
      // The marker here still names an earlier list. This run may replace that list's level files,
      // so if the earlier list is configured again its files must be compared anew.
      ClearStoredLevelConfigChecksum();
      present = ChecksumHelper::GetChecksumMD5(path) == cloudConfig->LevelConfigFileChecksum;
    }
    // The list is checked like its files: a wrong one, or an older copy left
    // by a failed download, is never read, and its checksum is not stored.
    const bool arrived = present || co_await fileDownloader->TryDownloadUntilSuccess(
                                        DecodeURL(cloudConfig->LevelConfigFileURL), path, cloudConfig->LevelConfigFileChecksum);
    if (!arrived) {
      engine::Log::Error("The remote level list did not arrive whole with its checksum; its levels are fetched at a later start");
      co_return;
    }
    co_await engine::Yield();
    co_await OpenLevelConfigAndDownloadIndividualLevel(path);
  } catch (const engine::OperationCanceledException&) {
    // Cancellation goes on to the caller and is not logged as a failure of the list.
    throw;
  } catch (const std::exception& error) {
    failure = error.what();
  }
  if (!failure.empty()) {
    engine::Log::Error("The remote level list failed: " + failure);
    ClearStoredLevelConfigChecksum();
  }
}

// Reads the list row by row and starts a download for each file that is absent or differs.
// Fourteen such files are awaited as groups of 6, 6 and 2. The marker is written only if no row
// threw and no group had a failure.
engine::Task<void> QDCloudDataManager::OpenLevelConfigAndDownloadIndividualLevel(std::filesystem::path containerFilePath) {
  std::string failure;
  // Counts groups with a failure, not files; only zero or more than zero matters.
  int missing = 0;
  try {
    std::ifstream file(containerFilePath, std::ios::binary);
    if (!file) throw std::runtime_error("Cannot open the level list " + containerFilePath.filename().string());
    std::string line;
    std::getline(file, line);  // the header, never read
    std::vector<engine::Task<bool>> pending;
    const std::filesystem::path folder = LevelFolder();
    for (int row = 1; std::getline(file, line); ++row) {
      const std::vector<std::string> fields = SplitFields(WithoutCarriageReturn(line));
      // A short row gives up the rest of the list. A blank line counts as one, since it splits
      // into a single field.
      if (fields.size() < 3) throw std::runtime_error("Row " + std::to_string(row) + " of the level list has fewer than three fields");
      if (!engine::IsSafeFileName(fields[0])) {
        engine::Log::Warning("Row " + std::to_string(row) + " of the level list names no bare file name; skipped");
        // A skipped row does not add to missing, so the list can still be marked as processed.
        continue;
      }
      const std::filesystem::path target = folder / (fields[0] + ".dat");
      std::error_code ec;
      const std::string present = std::filesystem::exists(target, ec) ? ChecksumHelper::GetChecksumMD5(target) : std::string();
      // Compared as exact text, and ChecksumHelper writes its hex digits in lower case, so the
      // list must do the same.
      if (present == fields[2]) continue;
      pending.push_back(fileDownloader->TryDownloadUntilSuccess(DecodeURL(fields[1]), target, fields[2]));
      if (pending.size() == kDownloadsAtOnce) {
        std::vector<engine::Task<bool>> batch = std::move(pending);
        // A moved-from vector has no guaranteed content; clearing it makes it empty for the next
        // group.
        pending.clear();
        const bool batchArrived = co_await AllArrived(std::move(batch));
        if (!batchArrived) ++missing;
      }
    }
    const bool restArrived = co_await AllArrived(std::move(pending));
    if (!restArrived) ++missing;
  } catch (const engine::OperationCanceledException&) {
    throw;
  } catch (const std::exception& error) {
    failure = error.what();
  }
  if (!failure.empty()) {
    engine::Log::Error("The remote level list failed: " + failure);
    ClearStoredLevelConfigChecksum();
  } else if (missing > 0) {
    // Processed again at the next start, so the files that failed get another try.
    engine::Log::Error("Some level files of the list did not arrive; the list is fetched again at the next start");
    ClearStoredLevelConfigChecksum();
  } else {
    SaveStoredLevelConfigChecksum();
  }
}

engine::Task<void> QDCloudDataManager::TryDownloadDebugLevelConfigData() {
  const std::filesystem::path path = ListFolder() / kDebugListFileName;
  // DebugLevelConfigURL is the Prefs key under which the address is stored, not the address
  // itself.
  const std::string url = engine::Prefs::GetString(cloudConfig->DebugLevelConfigURL);
  if (url.empty()) {
    // Also empties the regular marker, so the next run processes the regular list from the start.
    TurnOffOverrideDebugLevelConfig();
    co_return;
  }
  // Once a debug list has been read through, later runs end here without a request.
  if (PrefsExtension::GetBool(kFetchDebugLevelConfigStatus)) co_return;
  co_await fileDownloader->TryDownloadUntilSuccess(url, path);
  co_await engine::Yield();
  co_await OpenDebugLevelConfigAndDownloadIndividualLevel(path);
}

// Rows hold a name and a plain address that does not go through DecodeURL. The downloads are let
// go and not awaited, so the flag set at the end means that the list was read, not that its files
// have arrived. An exception here is not caught and reaches the caller.
engine::Task<void> QDCloudDataManager::OpenDebugLevelConfigAndDownloadIndividualLevel(std::filesystem::path containerFilePath) {
  std::ifstream file(containerFilePath, std::ios::binary);
  if (!file) throw std::runtime_error("Cannot open the debug level list");
  std::string line;
  std::getline(file, line);
  const std::filesystem::path folder = LevelFolder();
  while (std::getline(file, line)) {
    const std::vector<std::string> fields = SplitFields(WithoutCarriageReturn(line));
    if (fields.size() < 2) throw std::runtime_error("A row of the debug level list has fewer than two fields");
    // The name is a hash, so it always stays inside the folder.
    fileDownloader->TryDownloadUntilSuccess(fields[1], folder / (ObfuscationHelper::HashMD5(fields[0]) + ".dat")).Forget();
  }
  PrefsExtension::SetBool(kFetchDebugLevelConfigStatus, true);
  co_return;
}

void QDCloudDataManager::SaveStoredLevelConfigChecksum() const {
  engine::Prefs::SetString(cloudConfig->LevelConfigKey, cloudConfig->LevelConfigFileChecksum);
}

void QDCloudDataManager::ClearStoredLevelConfigChecksum() const { engine::Prefs::SetString(cloudConfig->LevelConfigKey, ""); }

std::string QDCloudDataManager::DecodeURL(std::string_view url) {
  using ZIDeroRor::Data::CONST;
  return ZIDeroRor::Data::AES::QDFileSecurity::Decrypt(engine::crypto::Base64Decode(url), CONST::GetSecretKey(), CONST::IV_KEY());
}

// Only stores the choice; the next DownloadLevelConfigFromRemote acts on it.
void QDCloudDataManager::SetOverrideDebugLevelConfig(std::string_view url) const {
  PrefsExtension::SetBool(cloudConfig->DebugLevelConfigKey, true);
  engine::Prefs::SetString(cloudConfig->DebugLevelConfigURL, url);
}

void QDCloudDataManager::TurnOffOverrideDebugLevelConfig() const {
  PrefsExtension::SetBool(cloudConfig->DebugLevelConfigKey, false);
  engine::Prefs::SetString(cloudConfig->DebugLevelConfigURL, "");
  ClearStoredLevelConfigChecksum();
}
