#pragma once
// QDDataAsset<T>: the base of every saved record (T is the record itself). It
// gives the record a file of its own, the `.dat` store:
//   <data folder>/<lower-case hex MD5 of the asset name>.dat
// holding the raw AES-256-CBC (PKCS7) ciphertext, under CONST's file key and
// IV, of the record's JSON by the engine utility convention: IsInited first,
// then the record's declared fields in order, enums as integers.
//
// A record declares its fields after the base's:
//   VELMORA_FIELDS_WITH_BASE(UserHeart, ZIDeroRor::Data::QDDataAsset<UserHeart>, HeartAmount, ...)
//
// Save takes the JSON and enciphers it on the main thread, so the file holds
// the record as it stood at that call; the bytes go to the engine's background
// writer (one writer per file, the last request wins, temp file then rename,
// a failed write logged as an error). Load reads behind the writes already
// queued. A file that cannot be read, deciphered or parsed fails the load with
// DataLoadError (logged), leaves the record as it was, and is kept aside as
// "<file>.damaged-<n>" so the next save does not overwrite it.
// A claim changes several records: its saves go inside one
// `auto commit = data_store::Together();` so they are one commit (all land, or
// none, whatever instant the app is killed at; engine/io/commit.hpp). Scopes
// nest (an inner one joins the outer), the commit is queued when the outermost
// ends, and a scope never spans an await. Loads read behind queued commits.
// Every save of the shared writer made meanwhile joins, the save-file store's
// and the prefs' too. A kill before the commit point leaves every record as
// before the scope; a start finishes a commit that passed it.
// Main thread only. The owner keeps the asset alive while a Load runs.

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/crypto/crypto.hpp"
#include "engine/io/background_writer.hpp"
#include "engine/json/json.hpp"
#include "engine/tasks/task.hpp"
#include "kit/core/multicast_event.hpp"
#include "kit/core/type_name.hpp"
#include "kit/data/idata_saver.hpp"

namespace ZIDeroRor::Data {

class DataLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The parts of the store that do not depend on the record's type.
namespace data_store {
// <data folder>/<GenerateUniqueHash(assetName)>.dat
std::string FilePathOf(std::string_view assetName);
// The JSON text enciphered with the file key and IV; throws on bad settings.
engine::crypto::Bytes Seal(std::string_view json);
// Hands the bytes to the background writer.
void Write(const std::string& path, engine::crypto::Bytes bytes);
// The scope of one commit (above); its journal lives in the data folder.
[[nodiscard]] engine::WriteBatch Together();
// Reads the file (behind queued writes) and hands its JSON to `apply`;
// a missing or empty file changes nothing;
// throws DataLoadError (after logging and keeping the file aside) when it
// cannot be read, deciphered or parsed by `apply`.
engine::Task<void> ReadInto(std::string path, std::string assetName,
                            std::function<void(const std::string& json)> apply);
// Logs and deletes the file when it exists.
void Delete(const std::string& path, const std::string& className);
// The short class name for log lines ("UserData").
std::string ShortName(std::string fullName);
}  // namespace data_store

template <class T>
class QDDataAsset : public IDataSaver {
 public:
  bool IsInited = false;
  // Raised at the end of every successful Load.
  MulticastEvent<> OnCompleteLoadData;

  explicit QDDataAsset(std::string assetName) : name_(std::move(assetName)) {}
  ~QDDataAsset() override = default;
  QDDataAsset(const QDDataAsset&) = default;
  QDDataAsset& operator=(const QDDataAsset&) = default;

  // The asset's own name, which names its file.
  const std::string& name() const { return name_; }
  void SetName(std::string assetName) {
    name_ = std::move(assetName);
    filePath.clear();
  }

  engine::Task<void> Load() final { return LoadImpl(this); }

  void Save() final {
    try {
      data_store::Write(FilePath(), SavedBytes());
    } catch (const std::exception& error) {
      engine::Log::Error("Cannot save " + name_ + ": " + error.what());
    }
  }

  virtual void Init() {
    filePath = GetFilePath();
    IsInited = true;
  }

  void Reset() override {
    IsInited = false;
    filePath.clear();
  }

  // Overwrites the fields the JSON holds (all or nothing) and saves. Empty
  // text: false, nothing changes; a text that does not read: logged, false.
  virtual bool TryOverwriteData(std::string json) {
    if (json.empty()) return false;
    try {
      engine::json::utility::FromJsonOverwrite(json, Self());
    } catch (const std::exception& error) {
      engine::Log::Error("Cannot overwrite " + name_ + " from JSON: " + error.what());
      return false;
    }
    Save();
    return true;
  }

  const std::string& FilePath() {
    if (filePath.empty()) filePath = GetFilePath();
    return filePath;
  }
  bool IsFileExist() {
    std::error_code ec;
    return std::filesystem::exists(FilePath(), ec);
  }
  std::string GetFilePath() const { return data_store::FilePathOf(name_); }
  static std::string GenerateUniqueHash(std::string_view input);

  void DeleteDataFolder() { data_store::Delete(FilePath(), data_store::ShortName(TypeName<T>::Get())); }

  // The record's JSON, enciphered: what Save hands to the writer.
  engine::crypto::Bytes SavedBytes() const { return data_store::Seal(engine::json::utility::ToJson(Self())); }

  VELMORA_FIELDS_FRIEND(QDDataAsset, IsInited)

 private:
  T& Self() { return static_cast<T&>(*this); }
  const T& Self() const { return static_cast<const T&>(*this); }

  static engine::Task<void> LoadImpl(QDDataAsset* self) {
    std::function<void(const std::string&)> apply = [self](const std::string& json) {
      engine::json::utility::FromJsonOverwrite(json, self->Self());
    };
    co_await data_store::ReadInto(self->FilePath(), self->name_, std::move(apply));
    self->OnCompleteLoadData.Invoke();
  }

  std::string filePath;
  std::string name_;
};

std::string GenerateUniqueHashOf(std::string_view input);

// Inits the record and loads its file. A file that does not read is logged
// and kept aside by the store; the record then keeps the values it has.
template <class Record>
engine::Task<void> InitAndLoad(std::shared_ptr<Record> record) {
  record->Init();
  try {
    co_await record->Load();
  } catch (const std::exception&) {
  }
}

template <class T>
std::string QDDataAsset<T>::GenerateUniqueHash(std::string_view input) {
  return GenerateUniqueHashOf(input);
}

}  // namespace ZIDeroRor::Data
