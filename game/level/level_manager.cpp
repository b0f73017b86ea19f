/*
 * Turns a requested level number into a parsed level, resting on a count of how many levels exist.
 * Initialization counts them, loads the record of loop picks and then leaves a cloud refresh
 * running, which may raise the count later. A load waits for initialization, settles the real
 * number, tries the downloaded file and falls back to the built-in asset. The free functions work
 * on one shared State block, and the coroutines take its pointer by value so that the block lives
 * as long as they run.
 */
#include "game/level/level_manager.hpp"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/io/assets.hpp"
#include "engine/io/background_writer.hpp"
#include "engine/tasks/awaitables.hpp"
#include "game/level/level_file.hpp"
#include "kit/data/obfuscation_helper.hpp"
#include "kit/services/qd_cloud_data_manager.hpp"

namespace Velmora::Gameplay {

struct LevelManager::State {
  LevelConfig* levelConfig = nullptr;
  QDCloudLevelConfig* levelCloudConfig = nullptr;
  engine::AssetHandle levelHandle;
  engine::AssetHandle userLoopLevelHandle;
  std::shared_ptr<LevelData> data;
  // Starts at 1 and is only raised, so the range 1 to maxLevel is never empty for the clamps and
  // draws below.
  int maxLevel = 1;
  bool isInitialized = false;
  std::optional<engine::Task<void>> initializing;  // the run in progress, shared by callers
  // Recent loop picks, oldest first and without duplicates, since a number is only added when it
  // is not in the list.
  std::vector<int> cachedExceededLevels;
  std::shared_ptr<UserLoopLevel> userLoopLevel;
};

namespace {

using StatePtr = std::shared_ptr<LevelManager::State>;

// Empty when the folder is refused (it would leave the data folder): then no
// downloaded level is read.
std::filesystem::path LevelFolder(const LevelManager::State& state) {
  return state.levelCloudConfig->LevelFolder().value_or(std::filesystem::path());
}

// An empty folder must give an empty path, not a relative file name: Load takes the empty path as
// "no download". The hash hides the number, so files can only be found by probing number by
// number.
std::filesystem::path LevelPath(const std::filesystem::path& folder, int level) {
  if (folder.empty()) return {};
  return folder / (ObfuscationHelper::HashMD5(LevelManager::LEVEL + std::to_string(level)) + ".dat");
}

// "Level12" (or "Level12.bytes") gives 12; "Levels" and "Level_3" give none.
std::optional<int> LevelNumberOfKey(std::string key) {
  // Only the last suffix is cut: "Level60.txt" becomes "Level60" and gives 60, while "Level1.a.b"
  // keeps a dot and gives none.
  if (const auto dot = key.rfind('.'); dot != std::string::npos) key.resize(dot);
  const std::string_view prefix = LevelManager::LEVEL;
  if (!key.starts_with(prefix)) return std::nullopt;
  const char* first = key.data() + prefix.size();
  const char* last = key.data() + key.size();
  int number = 0;
  const auto [end, error] = std::from_chars(first, last, number);
  // The three tests refuse a bare "Level", a number too large for int, and trailing characters as
  // in "Level12a".
  if (first == last || error != std::errc() || end != last) return std::nullopt;
  return number;
}

// Binary search over the hashed file names, from the current count up to 10000 beyond it. It needs
// downloaded numbers to follow on without gaps. With a count of 50 and files 51 to 73, the probes
// 5050, 2549 and so on miss, 68 and 73 hit, 75 and 74 miss, and the answer is 73. A missing folder
// gives 0, which the caller ignores.
int GetMaxLevelFromPersistentData(const LevelManager::State& state) {
  try {
    const std::filesystem::path folder = LevelFolder(state);
    std::error_code ec;
    if (folder.empty() || !std::filesystem::is_directory(folder, ec)) return 0;
    int lo = state.maxLevel;
    int hi = state.maxLevel + 10000;
    int answer = state.maxLevel;
    while (lo <= hi) {
      const int mid = lo + (hi - lo) / 2;
      if (std::filesystem::exists(LevelPath(folder, mid), ec)) {
        answer = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    return answer;
  } catch (const std::exception&) {
    return state.maxLevel;
  }
}

void UpdateMaxLevel(LevelManager::State& state) {
  // Built-in levels are counted first because the search for downloads starts from the raised
  // count. Nothing here lowers the count, so the cloud refresh can run this again.
  for (const engine::AssetLocation& location : engine::Assets::Locations(LevelManager::LEVEL)) {
    if (const auto number = LevelNumberOfKey(location.key); number && *number > state.maxLevel) {
      state.maxLevel = *number;
    }
  }
  if (const int downloaded = GetMaxLevelFromPersistentData(state); downloaded > state.maxLevel) {
    state.maxLevel = downloaded;
  }
}

// A uniform pick among the numbers of the range not picked lately. The range
// is kept to real levels (1 up to the last); when every number of it was
// picked lately the oldest picks are forgotten first, so a small range never
// leaves nothing to draw.
int GetRandomLevel(LevelManager::State& state) {
  int min = state.maxLevel - state.levelConfig->minThreshold;
  int max = state.maxLevel - state.levelConfig->maxThreshold;
  // A minThreshold below maxThreshold gives the ends in reverse order. With 10 levels and
  // thresholds 4 and 2 the range is 6 to 8.
  if (min > max) std::swap(min, max);
  min = std::clamp(min, 1, state.maxLevel);
  max = std::clamp(max, 1, state.maxLevel);
  auto& recent = state.cachedExceededLevels;
  const auto isRecent = [&](int n) { return std::find(recent.begin(), recent.end(), n) != recent.end(); };
  std::vector<int> free;
  for (;;) {
    free.clear();
    for (int n = min; n <= max; ++n)
      if (!isRecent(n)) free.push_back(n);
    if (!free.empty()) break;
    // This always finds an entry: the clamped range holds at least one number, and all of its
    // numbers are in the recent list when free is empty. Dropping one frees it, so the next pass
    // ends the loop.
    const auto oldest = std::find_if(recent.begin(), recent.end(), [&](int n) { return n >= min && n <= max; });
    recent.erase(oldest);
  }
  const int pick = free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
  recent.push_back(pick);
  // For the range 20 to 80 the list grows to 60 picks and is then cut to the newest 10, which
  // opens most numbers again. A list of 10 or fewer is left alone.
  if (static_cast<int>(recent.size()) >= std::abs(max - min) && recent.size() > 10) {
    recent.erase(recent.begin(), recent.end() - 10);
  }
  return pick;
}

engine::Task<void> RefreshFromCloud(StatePtr state) {
  try {
    if (!QDCloudDataManager::HasInstance()) co_return;
    engine::Handle<QDCloudDataManager> cloud(QDCloudDataManager::Instance());
    co_await cloud->Init();
    // The cloud manager may have gone away during the wait, so the handle is tested again before
    // its next use.
    if (!cloud) co_return;
    co_await cloud->DownloadLevelConfigFromRemote();
    UpdateMaxLevel(*state);
  } catch (const std::exception&) {
    // The refresh is a bonus: the levels counted so far stay in use.
  }
}

engine::Task<void> Initialize(StatePtr state) {
  UpdateMaxLevel(*state);
  std::string failure;
  try {
    engine::AssetHandle handle = co_await engine::Assets::LoadAsync(LevelManager::USER_LOOP_LEVEL);
    auto record = std::make_shared<UserLoopLevel>(LevelManager::USER_LOOP_LEVEL);
    // The asset holds the record's authored starting values.
    if (const std::string authored = handle.Text(); !authored.empty()) {
      engine::json::utility::FromJsonOverwrite(authored, *record);
    }
    state->userLoopLevelHandle = handle;
    // Stored before Load runs, so when Load throws the record stays available and new picks can
    // still be saved to it. It stays null only when an earlier step fails.
    state->userLoopLevel = record;
    record->Init();
    co_await record->Load();
  } catch (const std::exception& error) {
    failure = error.what();
  }
  if (!failure.empty()) engine::Log::Error("Error loading user loop level data: " + failure);
  // Set even after a failure: levels stay playable without the saved picks, and the work is not
  // repeated.
  state->isInitialized = true;
  co_await engine::Yield();
  RefreshFromCloud(state).Forget();
}

engine::Task<void> InitializeOnce(StatePtr state) {
  if (state->isInitialized) co_return;
  // The first caller starts the run; callers that arrive before it ends await the same one.
  if (!state->initializing) state->initializing = Initialize(state);
  const engine::Task<void> running = *state->initializing;
  co_await running;
}

// Without loop levels, -1 draws from all levels and other numbers are clamped: with 5 levels, 0
// gives 1 and 120 gives 5. In the loop, forceRandom skips the stored pick but the new draw still
// replaces it. Without a record each call draws anew.
int ChooseLevel(LevelManager::State& state, int level, bool forceRandom) {
  const LevelConfig& config = *state.levelConfig;
  const bool loop = level != -1 && level > state.maxLevel && config.loopLevel &&
                    state.maxLevel >= config.levelRequiredToActivateLoopLogic;
  if (!loop) {
    if (level == -1) return engine::Random::Range(1, state.maxLevel + 1);
    return std::clamp(level, 1, state.maxLevel);
  }
  UserLoopLevel* record = state.userLoopLevel.get();
  if (record && !forceRandom) {
    if (const int stored = record->GetLevelPickup(level); stored != -1) return stored;
  }
  const int pick = GetRandomLevel(state);
  if (record) record->SaveLevelPickup(level, pick);
  return pick;
}

engine::Task<std::shared_ptr<LevelData>> Load(StatePtr state, int requested, bool forceRandom) {
  if (!state->isInitialized) co_await InitializeOnce(state);
  const int level = ChooseLevel(*state, requested, forceRandom);

  // The old level is let go before the new one is read, so Data() is null during a load and after
  // a failed one. The loop record is a separate object and outlives its asset handle.
  state->levelHandle.Release();
  state->userLoopLevelHandle.Release();
  state->data = nullptr;

  const std::filesystem::path downloaded = LevelPath(LevelFolder(*state), level);
  std::error_code ec;
  if (!downloaded.empty() && std::filesystem::exists(downloaded, ec)) {
    engine::ReadResult<engine::Bytes> read = co_await engine::ReadFileBytesAsync(downloaded);
    // A failed read is not reported; control falls through to the built-in level, as it does for a
    // file that does not parse.
    if (read.Ok()) {
      try {
        state->data = DecryptLevel(read.data);
        co_return state->data;
      } catch (const std::exception&) {
        // A damaged download: the built-in level stands in for it.
      }
    }
  }

  const std::string key = LevelManager::LEVEL + std::to_string(level);
  std::string failure;
  try {
    state->levelHandle = co_await engine::Assets::LoadAsync(key);
    state->data = DecryptLevel(state->levelHandle.GetBytes());
  } catch (const std::exception& error) {
    failure = error.what();
  }
  if (!failure.empty()) {
    engine::Log::Error("Cannot read the built-in level " + key + ": " + failure);
    state->data = nullptr;
  }
  co_return state->data;
}

}  // namespace

// Nothing is counted or loaded here: MaxLevel() is 1 until initialization runs.
LevelManager::LevelManager(LevelConfig* levelConfig, QDCloudLevelConfig* levelCloudConfig)
    : state_(std::make_shared<State>()) {
  state_->levelConfig = levelConfig;
  state_->levelCloudConfig = levelCloudConfig;
}

engine::Task<void> LevelManager::InitializeAsync() { return InitializeOnce(state_); }

engine::Task<std::shared_ptr<LevelData>> LevelManager::LoadLevelDataAsync(int level, bool forceRandom) {
  return Load(state_, level, forceRandom);
}

// The path is built whether or not the file exists.
std::string LevelManager::GetPathToLevelInPersistentDataPath(int level) const {
  return LevelPath(LevelFolder(*state_), level).string();
}

// Can rise after initialization has ended, when the cloud refresh finishes.
int LevelManager::MaxLevel() const { return state_->maxLevel; }
bool LevelManager::IsInitialized() const { return state_->isInitialized; }
// Borrowed pointer: the state block keeps ownership.
UserLoopLevel* LevelManager::userLoopLevel() const { return state_->userLoopLevel.get(); }
std::shared_ptr<LevelData> LevelManager::Data() const { return state_->data; }

}  // namespace Velmora::Gameplay
