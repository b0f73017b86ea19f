/*
 * Keeps levels as encrypted .json files in the Levels folder, lists them and reads them back.
 * SaveLevel goes from the plain numbers and the name to the analyser, the locked areas and the
 * game's own level check, and writes only when all have passed. If the file exists and
 * overrideFile is not set, it asks through the confirm panel, whose callback calls SaveLevel again
 * with the flag set. Listing and loading are tasks that yield along the way, and both apply the
 * same name rule as saving.
 */
#include "tools/editor/le_level_manager.hpp"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/io/data_folder.hpp"
#include "engine/io/files.hpp"
#include "engine/io/relative_path.hpp"
#include "engine/tasks/awaitables.hpp"
#include "engine/time/device_clock.hpp"
#include "game/level/level_analyser.hpp"
#include "game/level/level_file.hpp"
#include "tools/editor/le_grid_manager.hpp"
#include "tools/editor/le_ui_manager.hpp"

namespace Velmora::LevelEditor {

namespace fs = std::filesystem;

namespace {

// Shows the refusal and returns it as well, so the user and the caller get the same text.
SaveResult Refused(const std::string& message) {
  LE_UIManager::ShowMessage(message, LE_MessageType::Error);
  return {SaveResultType::Failure, message};
}

// Whether `path` lies directly in `folder` once both are resolved.
bool StaysInside(const fs::path& folder, const fs::path& path) {
  std::error_code error;
  // weakly_canonical resolves links and dots but accepts a last part that does not exist yet, as
  // with a new level. Only a direct child passes: for Levels/a/b.json the parent is Levels/a, so
  // the answer is false. A path that cannot be resolved counts as outside.
  const fs::path resolvedFolder = fs::weakly_canonical(folder, error);
  if (error) return false;
  const fs::path resolved = fs::weakly_canonical(path, error);
  return !error && resolved.parent_path() == resolvedFolder;
}

fs::path LevelPath(const std::string& name) { return fs::path(LE_LevelManager::LevelFolder()) / (name + ".json"); }

}  // namespace

void LE_LevelManager::Awake() {
  // The first instance stays; a later one destroys its own object and leaves instance_ as it is.
  if (instance_ != nullptr && instance_ != this) {
    engine::Destroy(&gameObject());
    return;
  }
  instance_ = this;
}

void LE_LevelManager::OnDestroy() {
  // Only the registered instance clears the pointer, so the end of a duplicate does not unregister
  // the first.
  if (instance_ == this) instance_ = nullptr;
}

engine::Task<void> LE_LevelManager::Init() { co_await engine::Yield(); }

std::string LE_LevelManager::LevelFolder() { return (engine::DataFolder::Path() / "Levels").string(); }

// An empty answer means the name is accepted. The last check asks the file system and so catches
// what the text of the name cannot show, such as a link that leads to another folder.
std::string LE_LevelManager::WhyNameRefused(const std::string& name) {
  if (!engine::IsSafeFileName(name)) return "Level name cannot leave the Levels folder: " + name;
  // The file's name with ".json", as the atomic write's temp file carries it.
  if (name.size() > kMaxNameBytes)
    return "Level name is too long: at most " + std::to_string(kMaxNameBytes) + " bytes";
  if (!StaysInside(LevelFolder(), LevelPath(name))) return "Level name cannot leave the Levels folder: " + name;
  return {};
}

SaveResult LE_LevelManager::SaveLevel(std::string name, int level, int width, int height, int time,
                                      LevelDifficulty difficulty, bool overrideFile) {
  if (level < 0) return Refused("Level number cannot be negative!");
  if (width < 0) return Refused("Width number cannot be negative!");
  if (height < 0) return Refused("Height number cannot be negative!");
  // For level 7 the made-up name is Level_7_ followed by the date and time to the second. It
  // passes through the same check as a typed one.
  if (name.empty())
    name = "Level_" + std::to_string(level) + "_" + engine::DeviceClock::Current()->Now().ToString("yyyyMMdd_HHmmss");
  if (std::string refused = WhyNameRefused(name); !refused.empty()) {
    engine::Log::Error(refused);
    return Refused(refused);
  }
  const fs::path folder = LevelFolder();
  const fs::path path = LevelPath(name);
  engine::Log::Info("Attempting to save level at path: " + path.string());
  std::error_code error;
  // The folder is made before the level itself is checked, so a level refused further down can
  // still leave a new, empty folder.
  if (!fs::exists(folder, error)) {
    engine::Log::Info("Creating directory at: " + folder.string());
    if (fs::create_directories(folder, error); error) {
      engine::Log::Error("Failed to create directory: " + error.message());
      return Refused("Failed to create directory: " + error.message());
    }
  }
  LE_GridManager* grid = LE_GridManager::Instance();
  // A missing grid is thrown and not returned as a SaveResult, so a caller has to be ready for
  // both.
  if (grid == nullptr) throw std::runtime_error("No cells found in the grid.");
  auto [cells, analysis] = grid->AnalysedCells();
  if (!analysis.IsValid()) {
    LE_UIManager::ShowMessage("Level Invalid!\nCheck analyzer tab for more details!", LE_MessageType::Error);
    return {SaveResultType::Failure, "Level Invalid"};
  }
  // An invalid locked area is refused too, not written.
  if (const std::optional<LockedAreaList> areas = grid->GetLockedAreas())
    for (const auto& area : *areas)
      if (const LockedAreaAnalyserResult checked = LevelAnalyser::AnalyseLockedArea(area.get()); !checked.IsValid) {
        LE_UIManager::ShowMessage(checked.Message, LE_MessageType::Error);
        return {SaveResultType::Failure, checked.Message};
      }
  // The cells are handed over here, so `cells` must be treated as moved from below this line.
  LevelData data(name, level, width, height, time, difficulty, std::move(cells));
  data.LockedAreas = grid->GetLockedAreas();
  // Nor is what the game's level reader refuses (a wall carrying a car's
  // mechanic, a cell off the typed size, ...).
  try {
    CheckPlayable(data);
  } catch (const LevelFormatError& refused) {
    engine::Log::Error(refused.what());
    return Refused(refused.what());
  }
  if (fs::exists(path, error) && !overrideFile) {
    if (LE_UIManager* ui = LE_UIManager::Instance(); ui != nullptr && ui->GetSaveConfirmPanel() != nullptr) {
      // The answer may come after this manager is gone, hence the handle. The name is captured
      // after it was filled in, so the second call aims at the same file and not at a newer time
      // stamp. The cells are not captured: that call reads the grid again and repeats every check.
      const engine::Handle<LE_LevelManager> self(this);
      ui->GetSaveConfirmPanel()
          ->Show("File already exists!",
                 [self, name, level, width, height, time, difficulty] {
                   if (LE_LevelManager* alive = self.get())
                     alive->SaveLevel(name, level, width, height, time, difficulty, true);
                 })
          .Forget();
    }
    // Returned while the question is still open; the outcome of a confirmed save does not reach
    // this caller.
    return {SaveResultType::AlreadyExists, "File already exists! Asking for override!"};
  }
  const engine::WriteResult written = engine::WriteFileAtomic(path, EncryptLevel(data));
  if (!written.Ok()) {
    engine::Log::Error("Failed to save level: " + written.error);
    return {SaveResultType::Failure, "Failed to save level! Error: " + written.error + "\nPath: " + path.string()};
  }
  engine::Log::Info("Successfully saved level to: " + path.string());
  return {SaveResultType::Success, "Level saved successfully!"};
}

// Reads one file per step and gives the readable levels by ascending number, with the damaged ones
// after them. A missing folder gives an empty list.
engine::Task<std::vector<LevelFolderInfo>> LE_LevelManager::GetLevelFolderInfo() {
  std::vector<LevelFolderInfo> levels;
  std::vector<LevelFolderInfo> damaged;
  const fs::path folder = LevelFolder();
  std::error_code error;
  if (!fs::is_directory(folder, error)) co_return levels;
  std::vector<fs::path> files;
  // The paths are gathered first, so no directory iterator is held across the awaits below. A file
  // that vanishes in between fails to read and is listed as damaged.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
    if (entry.is_regular_file(error) && entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());  // one order on every file system
  for (const fs::path& file : files) {
    co_await engine::Yield();
    std::string problem;
    const engine::ReadResult<engine::Bytes> read = engine::ReadFileBytes(file);
    if (read.Ok()) {
      try {
        const std::shared_ptr<LevelData> level = DecryptLevel(read.data);
        // LoadLevel builds its path from this stored name, so it has to match the name of the
        // file. A level without a name is checked as an empty one.
        const std::string name = level->Name.value_or("");
        problem = WhyNameRefused(name);
        if (problem.empty()) {
          levels.push_back({name, level->Level, false});
          continue;
        }
      } catch (const std::exception& failure) {
        problem = failure.what();
      }
    } else {
      problem = read.error;
    }
    engine::Log::Error("Error processing file " + file.string() + ": " + problem);
    // Unreadable, undecodable and wrongly named files all end here. The number is unknown, so the
    // entry gets 0 and the file's name without its extension.
    damaged.push_back({file.stem().string(), 0, false, true});
  }
  // Being stable, the sort keeps the path order among equal numbers: b (2), c (1), d (2) becomes
  // c, b, d.
  std::stable_sort(levels.begin(), levels.end(),
                   [](const LevelFolderInfo& a, const LevelFolderInfo& b) { return a.Level < b.Level; });
  // Damaged entries are added after the sort, since their 0 would otherwise put them at the top.
  levels.insert(levels.end(), damaged.begin(), damaged.end());
  co_return levels;
}

// The entry is taken by value because the task suspends, and a reference could outlive the
// caller's object. The answer is null when the folder is missing, the name is refused or the file
// cannot be read or decoded; all but the missing folder are logged.
engine::Task<std::shared_ptr<LevelData>> LE_LevelManager::LoadLevel(LevelFolderInfo info) {
  std::error_code error;
  if (!fs::is_directory(LevelFolder(), error)) co_return nullptr;
  if (std::string refused = WhyNameRefused(info.Name); !refused.empty()) {
    engine::Log::Error(refused);
    co_return nullptr;
  }
  const fs::path path = LevelPath(info.Name);
  co_await engine::Yield();
  try {
    const engine::ReadResult<engine::Bytes> read = engine::ReadFileBytes(path);
    // Thrown so that a failed read ends in the same log line and null answer as a failed decoding.
    if (!read.Ok()) throw std::runtime_error(read.error);
    co_return DecryptLevel(read.data);
  } catch (const std::exception& failure) {
    engine::Log::Error("Error processing file " + path.string() + ": " + failure.what());
  }
  co_return nullptr;
}

}  // namespace Velmora::LevelEditor
