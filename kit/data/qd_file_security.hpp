#pragma once
// QDFileSecurity: AES-CBC (PKCS7) encipherment of a UTF-8 text into bytes and
// back, with the ASCII bytes of a key text and an IV text. Empty arguments are
// refused with MissingArgumentError naming the argument; cipher failures (bad
// key or IV length, damaged ciphertext, wrong padding) come through as
// engine::crypto::CryptoError. Results belong to the caller.

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/crypto/crypto.hpp"

namespace ZIDeroRor::Data::AES {

// An argument that is absent or empty; ParamName() is its name ("plainText").
class MissingArgumentError : public std::invalid_argument {
 public:
  explicit MissingArgumentError(std::string paramName)
      : std::invalid_argument("Value cannot be null or empty. (Parameter '" + paramName + "')"),
        paramName_(std::move(paramName)) {}
  const std::string& ParamName() const { return paramName_; }

 private:
  std::string paramName_;
};

class QDFileSecurity {
 public:
  using Bytes = engine::crypto::Bytes;
  using ByteView = engine::crypto::ByteView;

  static Bytes Encrypt(std::string_view text, std::string_view key, std::string_view iv);
  static std::string Decrypt(ByteView encryptedData, std::string_view key, std::string_view iv);

  // Arguments are checked in the order text, key, IV.
  static Bytes EncryptStringToBytes_Aes(std::string_view plainText, ByteView Key, ByteView IV);
  // A leading UTF-8 byte-order mark is dropped from the result.
  static std::string DecryptStringFromBytes_Aes(ByteView cipherText, ByteView Key, ByteView IV);
};

}  // namespace ZIDeroRor::Data::AES
