#pragma once
// SaveManager: the second store of the player record, over the save-file
// serialiser (save_file.hpp). A record of class C lives under the key "C" in
// <data folder>/UserData/SaveFile/C, with its backup beside it.
//
// Save hands the file and its backup to the background writer (the record as
// it stood at the call) and logs "Successfully save C" when the write is done;
// a failed write logs "Error saving C: ..." and restores the backup.
// Load reads synchronously (after the writer has drained). A file that does
// not open is logged ("Error loading C: ..."), kept aside as
// "<file>.damaged-<n>", and replaced by its backup, which is then read into
// the record, so the next save cannot write values that were never read over
// it. Without a usable backup the record keeps its values and Load says it
// read nothing, so the owner can turn to another copy before anything is
// saved over the store.
// Load and Save before Init has completed log an error and do nothing.
// Main thread only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/json/json.hpp"
#include "kit/core/singleton_component.hpp"
#include "kit/core/type_name.hpp"
#include "kit/data/idata_saver.hpp"
#include "kit/data/save_file.hpp"

namespace ZIDeroRor::Save {

struct SaveInfo {
  std::string Key;       // the class name, the key inside the file
  std::string FilePath;  // relative to the data folder
  std::string LogTag;
};

class SaveManager : public SingletonComponent<SaveManager> {
 public:
  template <class T>
  SaveInfo GetSavePathInfo(const T&) const {
    return InfoFor(TypeName<T>::Get());
  }
  template <class T>
  std::string GetSaveFilePath(const T& dataObject) const {
    return GetSavePathInfo(dataObject).FilePath;
  }

  // True when the record now holds what the store held (its file, or its
  // restored backup); false when there was no file (the record was reset and
  // saved) or nothing in the store could be read (the record is unchanged).
  template <class T>
    requires std::derived_from<T, Data::IDataSaver>
  bool Load(T& dataObject) {
    return LoadCore(GetSavePathInfo(dataObject), dataObject,
             [&dataObject](const engine::json::Json& json) {
               engine::json::utility::OverwriteFromValue(json, dataObject);
             },
             [this, &dataObject] { Save(dataObject); });
  }

  template <class T>
  void Save(const T& dataObject) {
    SaveCore(GetSavePathInfo(dataObject), [&dataObject] { return engine::json::utility::ToValue(dataObject); });
  }

  static SaveInfo InfoFor(const std::string& fullClassName);
  // The file's place on disk.
  static std::filesystem::path FullPathOf(const SaveInfo& info);

 protected:
  engine::Task<void> OnInited() override;

 private:
  enum class Restore { Restored, NoBackup, Failed };

  bool LoadCore(const SaveInfo& info, Data::IDataSaver& saver,
                const std::function<void(const engine::json::Json&)>& apply, const std::function<void()>& save);
  void SaveCore(const SaveInfo& info, const std::function<engine::json::Json()>& value);
  void OnWritten(const SaveInfo& info, std::uint64_t sequence, const std::string& error);
  // Copies a backup that opens over the file; a damaged backup is kept aside.
  Restore RestoreBackup(const SaveInfo& info);
  void LogRestore(Restore restore);

  std::optional<SaveFile> settings_;
  std::unordered_map<std::string, std::uint64_t> lastSequence_;  // by file, the newest save asked for
};

}  // namespace ZIDeroRor::Save
