/*
 * Seals one JSON value into a byte string and opens it again. Both keys are derived from the
 * password in the constructor and only read afterwards, so bytes from Seal open only under the
 * same password. Open takes Seal's steps backwards, checking size, magic and MAC before it
 * deciphers and parses, and Load puts a file read in front of it. Storing the sealed bytes is left
 * to the caller.
 */
#include "kit/data/save_file.hpp"

#include <algorithm>
#include <system_error>

#include "engine/io/files.hpp"

namespace ZIDeroRor::Save {
namespace {

using engine::crypto::AsBytes;
using engine::crypto::Bytes;
using engine::crypto::ByteView;

constexpr std::string_view kMagic = "VSF1";
constexpr std::size_t kIvSize = 16;
constexpr std::size_t kMacSize = 32;

// Goes through all bytes even after a mismatch, so the time taken does not tell how much of a MAC
// was right.
bool ConstantTimeEqual(ByteView a, ByteView b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

}  // namespace

SaveFile::SaveFile(std::string_view password)
    : encKey_(engine::crypto::HmacSha256(AsBytes(password), AsBytes("velmora-save-file/enc"))),
      macKey_(engine::crypto::HmacSha256(AsBytes(password), AsBytes("velmora-save-file/mac"))) {}

Bytes SaveFile::Seal(std::string_view key, const engine::json::Json& value) const {
  engine::json::Json document = engine::json::Json::object();
  document[std::string(key)] = value;
  const std::string text = engine::json::Dump(document);

  // The "iv" prefix keeps this input apart from the file MAC's, which uses the same key but starts
  // with the magic.
  Bytes ivSource = engine::crypto::ToBytes("iv");
  ivSource.insert(ivSource.end(), text.begin(), text.end());
  Bytes iv = engine::crypto::HmacSha256(macKey_, ivSource);
  iv.resize(kIvSize);

  const Bytes cipher = engine::crypto::AesCbcEncrypt(AsBytes(text), encKey_, iv);
  // A 20-byte text pads to 32 bytes of ciphertext, so the file takes 4 + 16 + 32 + 32 = 84 bytes.
  // The last 32 stay unfilled until the MAC over the rest is known.
  Bytes file(kMagic.size() + kIvSize + cipher.size() + kMacSize);
  auto out = std::copy(kMagic.begin(), kMagic.end(), file.begin());
  out = std::copy(iv.begin(), iv.end(), out);
  out = std::copy(cipher.begin(), cipher.end(), out);
  const Bytes mac = engine::crypto::HmacSha256(macKey_, ByteView(file).first(file.size() - kMacSize));
  std::copy(mac.begin(), mac.end(), out);
  return file;
}

engine::json::Json SaveFile::Open(ByteView bytes, std::string_view key) const {
  const std::size_t header = kMagic.size() + kIvSize;
  // The smallest file is 4 + 16 + 16 + 32 = 68 bytes, as padding gives even a tiny text one block.
  // Size is tested first, so the magic comparison and the subtraction below stay in range.
  if (bytes.size() < header + engine::crypto::kAesBlockSize + kMacSize ||
      !std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) {
    throw SaveFileError("not a save file (" + std::to_string(bytes.size()) + " bytes)");
  }
  const ByteView body = bytes.first(bytes.size() - kMacSize);
  const Bytes mac = engine::crypto::HmacSha256(macKey_, body);
  if (!ConstantTimeEqual(mac, bytes.last(kMacSize))) {
    throw SaveFileError("the file is damaged or was saved under another password");
  }
  std::string text;
  try {
    const Bytes plain = engine::crypto::AesCbcDecrypt(body.subspan(header), encKey_, body.subspan(kMagic.size(), kIvSize));
    text.assign(plain.begin(), plain.end());
  } catch (const engine::crypto::CryptoError& error) {
    throw SaveFileError(std::string("the file does not decipher: ") + error.what());
  }
  engine::json::Json document;
  try {
    document = engine::json::Parse(text);
  } catch (const engine::json::JsonError& error) {
    throw SaveFileError(std::string("the file is not JSON: ") + error.what());
  }
  if (!document.is_object()) throw SaveFileError("the file does not hold an object");
  const auto found = document.find(std::string(key));
  if (found == document.end()) throw SaveFileError("the file holds no value under '" + std::string(key) + "'");
  return *found;
}

engine::json::Json SaveFile::Load(const std::filesystem::path& file, std::string_view key) const {
  engine::ReadResult<engine::Bytes> read = engine::ReadFileBytes(file);
  if (!read.Ok()) throw SaveFileError(read.error);
  return Open(read.data, key);
}

bool SaveFile::Exists(const std::filesystem::path& file) {
  // The error code keeps this from throwing: a folder or a path that cannot be examined counts as
  // no file.
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec);
}

std::filesystem::path SaveFile::BackupOf(const std::filesystem::path& file) {
  std::filesystem::path backup = file;
  backup += std::string(kBackupSuffix);
  return backup;
}

}  // namespace ZIDeroRor::Save
