#pragma once
// SaveFile: the save-file serialiser of the player record's second store. It
// keeps one object under a key in one file, enciphered under a password, and
// a backup copy of that file.
//
// File layout (all of it written at once, atomically):
//   bytes 0..3     the magic "VSF1"
//   bytes 4..19    the IV
//   then           AES-256-CBC (PKCS7) ciphertext of the UTF-8 JSON document
//                  {"<key>": <the object's fields, engine utility convention>}
//   last 32 bytes  HMAC-SHA256 of everything before it
// Keys: encipher = HMAC-SHA256(password, "velmora-save-file/enc"),
//       authenticate = HMAC-SHA256(password, "velmora-save-file/mac").
// The IV is the first 16 bytes of HMAC-SHA256(authenticate key, "iv" + the
// document), so equal documents give equal files and no random source is
// needed. The MAC tells any damage, truncation or wrong password apart from a
// good file before anything is deciphered.
// Backup: "<file>.bak", the same bytes, written right after the file.
//
// Writes go through the engine's background writer; reads are synchronous.
// Everything here throws SaveFileError with a message fit for the log (never
// the password). Thread-safe once made (it holds only its keys).

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/crypto/crypto.hpp"
#include "engine/json/value.hpp"

namespace ZIDeroRor::Save {

class SaveFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SaveFile {
 public:
  static constexpr std::string_view kFolderName = "SaveFile";
  static constexpr std::string_view kBackupSuffix = ".bak";

  explicit SaveFile(std::string_view password);

  // The whole file for `value` stored under `key`.
  engine::crypto::Bytes Seal(std::string_view key, const engine::json::Json& value) const;
  // The value stored under `key` in the file's bytes.
  engine::json::Json Open(engine::crypto::ByteView bytes, std::string_view key) const;
  // The same, reading the file first.
  engine::json::Json Load(const std::filesystem::path& file, std::string_view key) const;

  static bool Exists(const std::filesystem::path& file);
  static std::filesystem::path BackupOf(const std::filesystem::path& file);

 private:
  engine::crypto::Bytes encKey_;
  engine::crypto::Bytes macKey_;
};

}  // namespace ZIDeroRor::Save
