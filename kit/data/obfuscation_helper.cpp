#include "kit/data/obfuscation_helper.hpp"

#include "engine/crypto/crypto.hpp"
#include "kit/data/qd_file_security.hpp"

namespace ObfuscationHelper {

std::string HashMD5(std::string_view text) { return HashMD5(engine::crypto::AsBytes(text)); }

std::string HashMD5(std::span<const std::uint8_t> bytes) {
  const engine::crypto::Bytes digest = engine::crypto::Md5(bytes);
  std::string hex;
  hex.reserve(digest.size() * 2);
  for (const std::uint8_t b : digest) {
    hex += GetHexChar(b >> 4);
    hex += GetHexChar(b & 0x0F);
  }
  return hex;
}

char GetHexChar(int value) { return static_cast<char>(value < 10 ? '0' + value : 'a' + (value - 10)); }

std::u16string XorObfuscate(std::u16string_view input, std::u16string_view key) {
  if (input.empty()) return std::u16string(input);
  if (key.empty()) throw ZIDeroRor::Data::AES::MissingArgumentError("key");
  std::u16string result(input.size(), u'\0');
  for (std::size_t i = 0; i < input.size(); ++i)
    result[i] = static_cast<char16_t>(input[i] ^ key[i % key.size()]);
  return result;
}

}  // namespace ObfuscationHelper
