/*
 * Turns hex text into bytes, derives the key from the shared text and decrypts. The helpers report
 * bad input by throwing CryptoError, and Decrypt turns that into a logged nullopt.
 */
#include "kit/services/crypto_helper.hpp"

#include "engine/core/log.hpp"

namespace QDAPI {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  throw engine::crypto::CryptoError("Not a hexadecimal digit");
}
}  // namespace

// Hashing gives the 32 bytes AES-256 needs, whatever the length of the shared text.
engine::crypto::Bytes CryptoHelper::GetKey(std::string_view shareKey) {
  return engine::crypto::Sha256(engine::crypto::AsBytes(shareKey));
}

engine::crypto::Bytes CryptoHelper::HexToBytes(std::string_view hex) {
  if (hex.size() % 2 != 0) throw engine::crypto::CryptoError("The hexadecimal text has an odd length");
  engine::crypto::Bytes bytes;
  bytes.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    // "1f" gives 1 * 16 + 15 = 31. The even length checked above keeps i + 1 in range.
    bytes.push_back(static_cast<std::uint8_t>(HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1])));
  }
  return bytes;
}

std::optional<std::string> CryptoHelper::Decrypt(std::string_view cipherHex, std::string_view shareKey) {
  // Must come before the decryption, so that no data stays distinct from a failure.
  if (cipherHex.empty()) return std::string();
  try {
    return engine::crypto::ToText(engine::crypto::AesEcbDecrypt(HexToBytes(cipherHex), GetKey(shareKey)));
  } catch (const engine::crypto::CryptoError& error) {
    engine::Log::Error(std::string("Decryption failed: ") + error.what());
    return std::nullopt;
  }
}

}  // namespace QDAPI
