/*
 * Moves records between memory and their save files and falls back on the backup when a file or a
 * write fails. The header's templates reduce a record to a SaveInfo and callbacks, so LoadCore and
 * SaveCore need not know its type. Saves are sealed at once and queued on the background writer,
 * which reports to OnWritten; loads and restores drain that queue first and then use the disk
 * directly. The optional settings_ stays empty until OnInited succeeds, and both cores refuse to
 * work without it.
 */
#include "kit/data/save_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/io/background_writer.hpp"
#include "engine/io/data_folder.hpp"
#include "engine/io/files.hpp"
#include "engine/tasks/awaitables.hpp"
#include "kit/data/const.hpp"

namespace ZIDeroRor::Save {

namespace Log = engine::Log;

// Drops the namespaces: "ZIDeroRor::Data::UserData" gives "UserData". Saved classes therefore need
// distinct last names, or they would share one file.
SaveInfo SaveManager::InfoFor(const std::string& fullClassName) {
  const auto colon = fullClassName.rfind("::");
  const std::string name = colon == std::string::npos ? fullClassName : fullClassName.substr(colon + 2);
  return SaveInfo{name, "UserData/" + std::string(SaveFile::kFolderName) + "/" + name, "DataSaver " + name};
}

std::filesystem::path SaveManager::FullPathOf(const SaveInfo& info) {
  return engine::DataFolder::Path() / info.FilePath;
}

engine::Task<void> SaveManager::OnInited() {
  co_await engine::Yield();
  try {
    // If this throws, settings_ stays empty, so later loads and saves are refused; the rethrow
    // lets the failure reach whoever awaits Init.
    settings_.emplace(Data::CONST::SavePassword());
  } catch (const std::exception& error) {
    Log::Error(std::string("SaveManager cannot start: ") + error.what());
    throw;
  }
}

bool SaveManager::LoadCore(const SaveInfo& info, Data::IDataSaver& saver,
                           const std::function<void(const engine::json::Json&)>& apply,
                           const std::function<void()>& save) {
  if (!settings_) {
    Log::Error("SaveManager is not initialised; cannot load " + info.Key);
    return false;
  }
  // A read must see the saves already asked for.
  if (engine::BackgroundWriter::Shared().Pending() > 0) engine::BackgroundWriter::Shared().Drain();
  const std::filesystem::path file = FullPathOf(info);
  if (!SaveFile::Exists(file)) {
    Log::Info("No available data, using default");
    // A first start: the defaults are queued for writing, and the result is false because nothing
    // was read.
    saver.Reset();
    save();
    return false;
  }
  const auto read = [&] {
    try {
      apply(settings_->Load(file, info.Key));
      Log::Info(info.Key + " successfully loaded.");
      return true;
    } catch (const std::exception& error) {
      Log::Error("Error loading " + info.Key + ": " + error.what());
      return false;
    }
  };
  const auto keepAside = [&] {
    const engine::KeptAside aside = engine::KeepDamagedFileAside(file);
    if (!aside.error.empty()) Log::Error("The damaged " + file.string() + " cannot be kept aside: " + aside.error);
  };
  if (read()) return true;
  // Must come before the restore, which writes to the same path and would replace the damaged
  // bytes.
  keepAside();
  const Restore restore = RestoreBackup(info);
  LogRestore(restore);
  if (restore != Restore::Restored) return false;
  if (read()) return true;
  // Opens but does not read as the record: kept too, as the owner saves next.
  keepAside();
  return false;
}

void SaveManager::SaveCore(const SaveInfo& info, const std::function<engine::json::Json()>& value) {
  if (!settings_) {
    Log::Error("SaveManager is not initialised; cannot save " + info.Key);
    return;
  }
  const std::filesystem::path file = FullPathOf(info);
  engine::Bytes bytes;
  try {
    // The value is taken inside the try and before anything is queued, so later changes to the
    // record do not reach this save and a failed conversion is handled like a failed seal.
    bytes = settings_->Seal(info.Key, value());
  } catch (const std::exception& error) {
    Log::Error("Error saving " + info.Key + ": " + error.what());
    LogRestore(RestoreBackup(info));
    return;
  }
  // Numbers the saves of each file. If save 1 fails after save 2 was asked for, 1 no longer equals
  // the stored 2 and OnWritten leaves the file alone.
  const std::uint64_t sequence = ++lastSequence_[file.string()];
  auto& writer = engine::BackgroundWriter::Shared();
  // The result may arrive after this manager is gone, so the callback tests the shared flag before
  // it touches this.
  writer.Write(file, bytes, [this, alive = AliveFlag(), info, sequence](const engine::WriteResult& result) {
    if (*alive) OnWritten(info, sequence, result.error);
  });
  // Queued right behind the file, so the backup follows the last write.
  writer.Write(SaveFile::BackupOf(file), std::move(bytes));
}

void SaveManager::OnWritten(const SaveInfo& info, std::uint64_t sequence, const std::string& error) {
  if (error.empty()) {
    Log::Info("Successfully save " + info.Key);
    return;
  }
  Log::Error("Error saving " + info.Key + ": " + error);
  // Only the newest save restores; an older one's file was replaced anyway.
  if (sequence == lastSequence_[FullPathOf(info).string()]) LogRestore(RestoreBackup(info));
}

SaveManager::Restore SaveManager::RestoreBackup(const SaveInfo& info) {
  auto& writer = engine::BackgroundWriter::Shared();
  // Writes still queued could change the backup during the read or land on the file after the
  // restore.
  if (writer.Pending() > 0) writer.Drain();
  const std::filesystem::path file = FullPathOf(info);
  const std::filesystem::path backup = SaveFile::BackupOf(file);
  engine::ReadResult<engine::Bytes> read = engine::ReadFileBytes(backup);
  if (read.status == engine::ReadStatus::Missing) return Restore::NoBackup;
  try {
    if (!read.Ok()) throw SaveFileError(read.error);
    // Only a trial opening, whose value is dropped: a backup that fails it must not replace the
    // file. Callers reach this point only with settings_ filled.
    settings_->Open(read.data, info.Key);
  } catch (const std::exception& error) {
    Log::Error("The backup of " + info.Key + " does not open: " + error.what());
    const engine::KeptAside aside = engine::KeepDamagedFileAside(backup);
    if (!aside.error.empty()) Log::Error("The damaged " + backup.string() + " cannot be kept aside: " + aside.error);
    return Restore::Failed;
  }
  // Written directly, not queued, because LoadCore reads the file again as soon as this returns.
  const engine::WriteResult written = engine::WriteFileAtomic(file, read.data);
  if (!written.Ok()) {
    Log::Error("The backup of " + info.Key + " cannot be restored: " + written.error);
    return Restore::Failed;
  }
  return Restore::Restored;
}

// Restore::Failed adds no line here, since RestoreBackup has already logged the cause.
void SaveManager::LogRestore(Restore restore) {
  if (restore == Restore::Restored) Log::Info("Backup restored.");
  if (restore == Restore::NoBackup) Log::Warning("Backup could not be restored as no backup exists.");
}

}  // namespace ZIDeroRor::Save
