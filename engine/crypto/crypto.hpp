#pragma once
// The engine's cryptography: AES (CBC and ECB, PKCS7 padding), MD5, SHA-256,
// HMAC-SHA256 and standard Base64, as thin wrappers over OpenSSL's EVP interface.
// Bytes are std::vector<std::uint8_t>; inputs are read-only byte views, so a
// vector or a text (through AsBytes) can be passed without a copy. Every result
// is a new value owned by the caller. Every failure (bad key or IV length,
// damaged ciphertext, wrong padding, invalid Base64) throws CryptoError; no
// function returns partial or garbage output.
// Leaves out: key derivation, authenticated modes, streaming. CBC without a MAC
// cannot tell every wrong key apart: a wrong key usually fails the padding
// check, but may now and then yield valid-looking padding.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::crypto {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

class CryptoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The bytes of a text, viewed in place (the text must outlive the view).
inline ByteView AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
Bytes ToBytes(std::string_view text);
std::string ToText(ByteView bytes);

inline constexpr std::size_t kAesBlockSize = 16;

// AES-128/192/256 chosen by the key's length (16, 24 or 32 bytes); the IV is
// 16 bytes. The ciphertext is always a non-empty multiple of 16 bytes (a full
// padding block when the input already is one).
Bytes AesCbcEncrypt(ByteView plain, ByteView key, ByteView iv);
Bytes AesCbcDecrypt(ByteView cipher, ByteView key, ByteView iv);
Bytes AesEcbEncrypt(ByteView plain, ByteView key);
Bytes AesEcbDecrypt(ByteView cipher, ByteView key);

Bytes Md5(ByteView data);
Bytes Sha256(ByteView data);
Bytes HmacSha256(ByteView key, ByteView data);

// Two lower-case hex digits per byte, high nibble first.
std::string ToHex(ByteView bytes);
std::string Md5Hex(ByteView data);
std::string Sha256Hex(ByteView data);

// Standard alphabet with '=' padding, no line breaks. Decoding accepts only
// that form: length a multiple of 4, padding only at the end.
std::string Base64Encode(ByteView data);
Bytes Base64Decode(std::string_view text);

}  // namespace engine::crypto
