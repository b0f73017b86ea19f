#pragma once
// CryptoHelper: deciphers the player data the leaderboard server returns (hex
// AES-256-ECB, PKCS7, under the SHA-256 of the shared key). A failure is
// nullopt with the error logged, never an empty text: the caller must not take
// a copy it cannot read for "no data" and overwrite the server's.

#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/crypto.hpp"

namespace QDAPI {

class CryptoHelper {
 public:
  static engine::crypto::Bytes GetKey(std::string_view shareKey);
  // Two digits a byte, either case; throws engine::crypto::CryptoError for an
  // odd length or a non-hex digit.
  static engine::crypto::Bytes HexToBytes(std::string_view hex);
  // Empty text for an empty payload (no data); nullopt when it cannot be read.
  static std::optional<std::string> Decrypt(std::string_view cipherHex, std::string_view shareKey);
};

}  // namespace QDAPI
