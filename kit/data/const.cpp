#include "kit/data/const.hpp"

#include <cstdint>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "engine/crypto/crypto.hpp"
#include "engine/io/assets_folder.hpp"
#include "engine/io/settings.hpp"
#include "kit/data/qd_file_security.hpp"

namespace ZIDeroRor::Data {
namespace {

// The run-time file key and IV, kept only in memory and worked out again
// once the settings have reloaded.
struct CipherCache {
  std::mutex mutex;
  std::string key;  // empty until first use
  std::string iv;
  std::uint64_t generation = 0;
};
CipherCache g_cipher;

bool IsAscii(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) > 0x7F) return false;
  return true;
}

// The setting as text, checked for length and ASCII; the error names the
// setting only, never its value.
std::string AsciiSetting(std::string_view key, std::size_t length) {
  const std::optional<std::string> value = engine::Settings::Text(key);
  if (!value || value->empty())
    throw std::runtime_error("The setting '" + std::string(key) + "' is missing; " + engine::AssetsFolder::Describe());
  if (value->size() != length || !IsAscii(*value)) {
    throw std::runtime_error("The setting '" + std::string(key) + "' must be " + std::to_string(length) +
                             " ASCII characters");
  }
  return *value;
}

}  // namespace

std::string CONST::IV_KEY() { return AsciiSetting(kIvSetting, 16); }

std::string CONST::SavePassword() { return AsciiSetting(kSavePasswordSetting, 32); }

std::string CONST::GetSecretKey() { return GetFileCipher().key; }

CONST::FileCipher CONST::GetFileCipher() {
  std::lock_guard lock(g_cipher.mutex);
  if (!g_cipher.key.empty() && g_cipher.generation == engine::Settings::Generation()) return {g_cipher.key, g_cipher.iv};
  g_cipher.key.clear();
  const std::string keyText = AsciiSetting(kKeyTextSetting, 64);
  const std::string iv = IV_KEY();
  std::string key;
  try {
    const engine::crypto::Bytes enciphered = engine::crypto::Base64Decode(keyText);
    key = AES::QDFileSecurity::Decrypt(enciphered, SavePassword(), iv);
  } catch (const engine::crypto::CryptoError&) {
    // The cipher's message says nothing about the values, but keep it plain.
    throw std::runtime_error("The setting '" + std::string(kKeyTextSetting) +
                             "' does not decipher with the save password and IV");
  }
  if (key.size() != 32 || !IsAscii(key)) {
    throw std::runtime_error("The setting '" + std::string(kKeyTextSetting) +
                             "' does not hold a 32-character key");
  }
  // Read after the lookups, which may themselves have loaded the file.
  g_cipher.generation = engine::Settings::Generation();
  g_cipher.key = std::move(key);
  g_cipher.iv = iv;
  return {g_cipher.key, g_cipher.iv};
}

void CONST::ForgetSecretKey() {
  std::lock_guard lock(g_cipher.mutex);
  g_cipher.key.clear();
  g_cipher.iv.clear();
}

std::string CONST::GetDataPath(DataType type) {
  switch (type) {
    case DataType::UserData: return USER_DATA_PATH;
    case DataType::UserTheme: return COLLECTION_DATA_PATH;
    case DataType::UserDailyChallenge: return DAILY_CHALLENGE_USER_DATA_PATH;
    case DataType::UserLuckyDraw: return LUCKY_DRAW_USER_DATA_PATH;
    case DataType::UserDailyReward: return DAILY_REWARD_USER_DATA_PATH;
    case DataType::UserShop: return SHOP_USER_DATA_PATH;
    case DataType::PiggyBank: return PIGGY_BANK_USER_DATA_PATH;
    case DataType::LuckySpin: return LUCKY_SPIN_DATA_PATH;
    case DataType::UserHeart: return HEART_USER_DATA_PATH;
    case DataType::UserEvent: return USER_EVENT_DATA_PATH;
    case DataType::UserLevelRace: return LEVEL_RACE_DATA_PATH;
    case DataType::MasterPass: return MASTER_PASS_DATA_PATH;
    case DataType::UserDailyQuest: return DAILY_QUEST_USER_DATA_PATH;
    case DataType::Chapter: return CHAPTER_DATA_PATH;
    default: return {};
  }
}

}  // namespace ZIDeroRor::Data
