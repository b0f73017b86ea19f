/*
 * Text-keyed calls view their key and IV as raw bytes and forward to the _Aes pair, which refuses
 * empty arguments before the engine's cipher runs; no state is kept, so deciphering needs the same
 * key and IV passed in again.
 */
#include "kit/data/qd_file_security.hpp"

namespace ZIDeroRor::Data::AES {

using engine::crypto::AsBytes;

QDFileSecurity::Bytes QDFileSecurity::Encrypt(std::string_view text, std::string_view key, std::string_view iv) {
  return EncryptStringToBytes_Aes(text, AsBytes(key), AsBytes(iv));
}

std::string QDFileSecurity::Decrypt(ByteView encryptedData, std::string_view key, std::string_view iv) {
  return DecryptStringFromBytes_Aes(encryptedData, AsBytes(key), AsBytes(iv));
}

QDFileSecurity::Bytes QDFileSecurity::EncryptStringToBytes_Aes(std::string_view plainText, ByteView Key,
                                                               ByteView IV) {
  if (plainText.empty()) throw MissingArgumentError("plainText");
  if (Key.empty()) throw MissingArgumentError("Key");
  if (IV.empty()) throw MissingArgumentError("IV");
  return engine::crypto::AesCbcEncrypt(AsBytes(plainText), Key, IV);
}

std::string QDFileSecurity::DecryptStringFromBytes_Aes(ByteView cipherText, ByteView Key, ByteView IV) {
  if (cipherText.empty()) throw MissingArgumentError("cipherText");
  if (Key.empty()) throw MissingArgumentError("Key");
  if (IV.empty()) throw MissingArgumentError("IV");
  const Bytes plain = engine::crypto::AesCbcDecrypt(cipherText, Key, IV);
  std::string text(plain.begin(), plain.end());
  // Only one mark, the three bytes EF BB BF, is removed: a deciphered five-byte text of mark plus
  // "{}" comes back as the two bytes "{}".
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  return text;
}

}  // namespace ZIDeroRor::Data::AES
