#include "kit/data/qd_data_asset.hpp"

#include <system_error>

#include "engine/io/background_writer.hpp"
#include "engine/io/data_folder.hpp"
#include "engine/io/files.hpp"
#include "kit/data/const.hpp"
#include "kit/data/obfuscation_helper.hpp"
#include "kit/data/qd_file_security.hpp"

namespace ZIDeroRor::Data {

std::string GenerateUniqueHashOf(std::string_view input) { return ObfuscationHelper::HashMD5(input); }

namespace data_store {

std::string FilePathOf(std::string_view assetName) {
  return (engine::DataFolder::Path() / (GenerateUniqueHashOf(assetName) + ".dat")).string();
}

engine::crypto::Bytes Seal(std::string_view json) {
  return AES::QDFileSecurity::Encrypt(json, CONST::GetSecretKey(), CONST::IV_KEY());
}

void Write(const std::string& path, engine::crypto::Bytes bytes) {
  engine::BackgroundWriter::Shared().Write(path, std::move(bytes));
}

engine::WriteBatch Together() { return engine::WriteBatch(engine::BackgroundWriter::Shared(), engine::DataFolder::Path()); }

namespace {
[[noreturn]] void FailLoad(const std::string& path, const std::string& assetName, const std::string& problem) {
  const engine::KeptAside aside = engine::KeepDamagedFileAside(path);
  std::string text = "Cannot load " + assetName + " from " + path + ": " + problem;
  text += aside.error.empty() ? "; the file is kept as " + aside.path.filename().string()
                              : "; the file cannot be kept aside: " + aside.error;
  engine::Log::Error(text);
  throw DataLoadError(text);
}
}  // namespace

engine::Task<void> ReadInto(std::string path, std::string assetName,
                            std::function<void(const std::string& json)> apply) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) co_return;
  engine::ReadResult<engine::Bytes> read = co_await engine::ReadFileBytesAsync(path);
  if (read.status == engine::ReadStatus::Missing) co_return;
  if (!read.Ok()) FailLoad(path, assetName, read.error);
  if (read.data.empty()) co_return;
  std::string key, iv;
  try {
    key = CONST::GetSecretKey();
    iv = CONST::IV_KEY();
  } catch (const std::exception& error) {
    // Not the file's fault: it stays where it is.
    const std::string text = "Cannot load " + assetName + ": " + error.what();
    engine::Log::Error(text);
    throw DataLoadError(text);
  }
  std::string json;
  try {
    json = AES::QDFileSecurity::Decrypt(read.data, key, iv);
  } catch (const std::exception& error) {
    FailLoad(path, assetName, std::string("it does not decipher (") + error.what() + ")");
  }
  try {
    apply(json);
  } catch (const std::exception& error) {
    FailLoad(path, assetName, std::string("it does not read as the record (") + error.what() + ")");
  }
}

void Delete(const std::string& path, const std::string& className) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return;
  std::filesystem::remove(path, ec);
  if (ec) {
    engine::Log::Error("Cannot delete " + path + ": " + ec.message());
    return;
  }
  engine::Log::Info("<color=yellow>Save file of " + className + " was deleted at path: " + path + "</color>");
}

std::string ShortName(std::string fullName) {
  const auto colon = fullName.rfind("::");
  return colon == std::string::npos ? fullName : fullName.substr(colon + 2);
}

}  // namespace data_store
}  // namespace ZIDeroRor::Data
