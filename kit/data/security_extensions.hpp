#pragma once
// SecurityExtensions: QDFileSecurity with the kit's file key and IV (CONST),
// for texts and for objects written by the JSON library convention (the level
// files). Every failure goes to the caller: settings (std::runtime_error),
// cipher (CryptoError), JSON (JsonError).

#include <string>
#include <string_view>

#include "engine/crypto/crypto.hpp"
#include "engine/json/json.hpp"
#include "kit/data/const.hpp"
#include "kit/data/qd_file_security.hpp"

namespace ZIDeroRor::Extentions::SecurityExtensions {

using engine::crypto::Bytes;
using engine::crypto::ByteView;

inline Bytes Encrypt(std::string_view data) {
  const Data::CONST::FileCipher cipher = Data::CONST::GetFileCipher();
  return Data::AES::QDFileSecurity::Encrypt(data, cipher.key, cipher.iv);
}
inline std::string Decrypt(ByteView encrypted) {
  const Data::CONST::FileCipher cipher = Data::CONST::GetFileCipher();
  return Data::AES::QDFileSecurity::Decrypt(encrypted, cipher.key, cipher.iv);
}

template <class T>
Bytes EncryptT(const T& data, const engine::json::library::Options& settings = {}) {
  return Encrypt(engine::json::library::ToJson(data, settings));
}
template <class T>
T DecryptT(ByteView encrypted) {
  return engine::json::library::FromJson<T>(Decrypt(encrypted));
}

}  // namespace ZIDeroRor::Extentions::SecurityExtensions
