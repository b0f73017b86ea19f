/*
 * Turns OpenSSL's EVP calls into plain functions that either return a finished value or throw. The
 * four AES entry points all go through AesRun, which checks sizes before it touches OpenSSL and
 * then runs init, update and final on a context of its own. The two hashes share Digest, and the
 * hex forms are built on top of them. Output buffers are allocated at an upper bound and cut to
 * the length OpenSSL reports. Fetched ciphers stay in function-local statics for the whole run,
 * while contexts are freed on every exit, a throw included.
 */
#include "engine/crypto/crypto.hpp"

#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace engine::crypto {
namespace {

// OpenSSL's queue holds the library's reason; it is read once and cleared so
// a later, unrelated failure does not report a stale cause.
[[noreturn]] void Fail(const std::string& what) {
  // ERR_get_error takes the oldest entry in the queue. On an empty queue it returns 0, and the
  // message then goes out without a reason in brackets.
  const unsigned long code = ERR_get_error();
  ERR_clear_error();
  std::string message = what;
  if (code != 0) {
    char reason[256];
    ERR_error_string_n(code, reason, sizeof reason);
    message += " (";
    message += reason;
    message += ")";
  }
  throw CryptoError(message);
}

// EVP lengths are int. Keeping two blocks below INT_MAX leaves room for the padding, so the sum of
// written and last in AesRun cannot overflow.
int CheckedLength(std::size_t size) {
  if (size > static_cast<std::size_t>(INT_MAX - 2 * kAesBlockSize)) throw CryptoError("input too large");
  return static_cast<int>(size);
}

enum class Mode { Cbc, Ecb };

// OpenSSL 3 looks a cipher up in its providers on every init of a built-in
// one; each is fetched once here and kept for the run instead.
const EVP_CIPHER* Fetched(const char* name) {
  // The reference obtained here is never released, because the statics in AesCipher hold it until
  // the program ends. If Fail throws while such a static is being initialised, the static stays
  // uninitialised and the next call tries the fetch again.
  const EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, name, nullptr);
  if (cipher == nullptr) Fail(std::string("AES: ") + name + " is not available");
  return cipher;
}

const EVP_CIPHER* AesCipher(Mode mode, std::size_t keySize) {
  switch (keySize) {
    case 16: {
      // Both modes of a key size are fetched at its first use, whichever one is asked for. C++
      // initialises a local static once even when several threads arrive together.
      static const EVP_CIPHER* const cbc = Fetched("AES-128-CBC");
      static const EVP_CIPHER* const ecb = Fetched("AES-128-ECB");
      return mode == Mode::Cbc ? cbc : ecb;
    }
    case 24: {
      static const EVP_CIPHER* const cbc = Fetched("AES-192-CBC");
      static const EVP_CIPHER* const ecb = Fetched("AES-192-ECB");
      return mode == Mode::Cbc ? cbc : ecb;
    }
    case 32: {
      static const EVP_CIPHER* const cbc = Fetched("AES-256-CBC");
      static const EVP_CIPHER* const ecb = Fetched("AES-256-ECB");
      return mode == Mode::Cbc ? cbc : ecb;
    }
    default:
      throw CryptoError("AES key must be 16, 24 or 32 bytes, got " + std::to_string(keySize));
  }
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

Bytes AesRun(Mode mode, bool encrypt, ByteView input, ByteView key, ByteView iv) {
  const EVP_CIPHER* cipher = AesCipher(mode, key.size());
  if (mode == Mode::Cbc && iv.size() != kAesBlockSize)
    throw CryptoError("AES-CBC IV must be 16 bytes, got " + std::to_string(iv.size()));
  // Padding adds at least one byte, so even an empty plaintext enciphers to 16 bytes; an empty
  // ciphertext can therefore not be genuine.
  if (!encrypt && (input.empty() || input.size() % kAesBlockSize != 0))
    throw CryptoError("AES ciphertext length must be a non-empty multiple of 16, got " +
                      std::to_string(input.size()));
  const int inputLength = CheckedLength(input.size());

  CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!context) Fail("AES: cannot allocate a cipher context");
  // ECB takes no IV, so a null pointer is passed and the iv argument is ignored.
  const unsigned char* ivBytes = mode == Mode::Cbc ? iv.data() : nullptr;
  if (EVP_CipherInit_ex2(context.get(), cipher, key.data(), ivBytes, encrypt ? 1 : 0, nullptr) != 1)
    Fail("AES: cannot initialise the cipher");

  // The spare block holds the padding. For 17 bytes of plaintext the buffer is 33: update writes
  // 16, final writes 16 more, and the resize leaves 32.
  Bytes output(input.size() + kAesBlockSize);
  int written = 0;
  if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), inputLength) != 1)
    Fail(encrypt ? "AES encryption failed" : "AES decryption failed");
  int last = 0;
  // When encrypting, this writes the padded last block. When decrypting, update has held the last
  // block back, and the padding is checked and removed here, so a wrong key usually shows up only
  // at this step; the throw discards what was already deciphered.
  if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1)
    Fail(encrypt ? "AES encryption failed" : "AES decryption failed: bad padding, wrong key or damaged data");
  output.resize(static_cast<std::size_t>(written + last));
  return output;
}

// EVP_MAX_MD_SIZE fits the largest digest OpenSSL has; the reported size then cuts the buffer to
// 16 bytes for MD5 or 32 for SHA-256.
Bytes Digest(const EVP_MD* md, ByteView data, const char* name) {
  Bytes out(EVP_MAX_MD_SIZE);
  unsigned int size = 0;
  if (EVP_Digest(data.data(), data.size(), out.data(), &size, md, nullptr) != 1)
    Fail(std::string(name) + " failed");
  out.resize(size);
  return out;
}

}  // namespace

Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Copies byte for byte without checking the encoding, so zero bytes and invalid UTF-8 end up in
// the string unchanged.
std::string ToText(ByteView bytes) { return std::string(bytes.begin(), bytes.end()); }

Bytes AesCbcEncrypt(ByteView plain, ByteView key, ByteView iv) { return AesRun(Mode::Cbc, true, plain, key, iv); }
Bytes AesCbcDecrypt(ByteView cipher, ByteView key, ByteView iv) { return AesRun(Mode::Cbc, false, cipher, key, iv); }
Bytes AesEcbEncrypt(ByteView plain, ByteView key) { return AesRun(Mode::Ecb, true, plain, key, {}); }
Bytes AesEcbDecrypt(ByteView cipher, ByteView key) { return AesRun(Mode::Ecb, false, cipher, key, {}); }

Bytes Md5(ByteView data) { return Digest(EVP_md5(), data, "MD5"); }
Bytes Sha256(ByteView data) { return Digest(EVP_sha256(), data, "SHA-256"); }

Bytes HmacSha256(ByteView key, ByteView data) {
  using Mac = std::unique_ptr<EVP_MAC, decltype(&EVP_MAC_free)>;
  using MacContext = std::unique_ptr<EVP_MAC_CTX, decltype(&EVP_MAC_CTX_free)>;
  Mac mac(EVP_MAC_fetch(nullptr, "HMAC", nullptr), &EVP_MAC_free);
  if (!mac) Fail("HMAC-SHA256: HMAC is not available");
  MacContext context(EVP_MAC_CTX_new(mac.get()), &EVP_MAC_CTX_free);
  if (!context) Fail("HMAC-SHA256: cannot allocate a context");
  // The parameter stores a pointer to this array instead of a copy, so the array must live until
  // EVP_MAC_init has read it. The length 0 given below makes OpenSSL measure the string itself.
  char digestName[] = "SHA256";
  const OSSL_PARAM params[] = {
      OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digestName, 0),
      OSSL_PARAM_construct_end(),
  };
  // An empty key is valid HMAC; OpenSSL wants a non-null pointer for it.
  static const unsigned char kNoKey = 0;
  const unsigned char* keyBytes = key.empty() ? &kNoKey : key.data();
  if (EVP_MAC_init(context.get(), keyBytes, key.size(), params) != 1) Fail("HMAC-SHA256: init failed");
  if (EVP_MAC_update(context.get(), data.data(), data.size()) != 1) Fail("HMAC-SHA256: update failed");
  Bytes out(EVP_MAX_MD_SIZE);
  std::size_t size = 0;
  if (EVP_MAC_final(context.get(), out.data(), &size, out.size()) != 1) Fail("HMAC-SHA256: final failed");
  out.resize(size);
  return out;
}

std::string ToHex(ByteView bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const std::uint8_t byte : bytes) {
    // For 0xA7 the shift gives 10, written as 'a', and the mask gives 7.
    text.push_back(kDigits[byte >> 4]);
    text.push_back(kDigits[byte & 0x0F]);
  }
  return text;
}

std::string Md5Hex(ByteView data) { return ToHex(Md5(data)); }
std::string Sha256Hex(ByteView data) { return ToHex(Sha256(data)); }

std::string Base64Encode(ByteView data) {
  // With a 32-bit int the longest input accepted is 536870911 groups of three bytes, which encode
  // to 2147483644 characters, just within the int that EVP_EncodeBlock returns.
  if (data.size() > static_cast<std::size_t>(INT_MAX / 4 * 3)) throw CryptoError("Base64: input too large");
  // Rounds up to whole groups: 4 bytes make 2 groups and 8 characters. EVP_EncodeBlock also writes
  // a closing zero, which falls on the string's own terminator.
  std::string text(4 * ((data.size() + 2) / 3), '\0');
  const int size = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), data.data(),
                                   static_cast<int>(data.size()));
  text.resize(static_cast<std::size_t>(size));
  return text;
}

Bytes Base64Decode(std::string_view text) {
  // EVP_DecodeBlock skips surrounding blanks and reports padding as zero
  // bytes, so the strict form is checked here first.
  if (text.size() % 4 != 0) throw CryptoError("Base64: length is not a multiple of 4");
  if (text.size() > static_cast<std::size_t>(INT_MAX)) throw CryptoError("Base64: input too large");
  std::size_t padding = 0;
  // After the first '=' any other character throws, which keeps padding at the end: "Zg=a" fails
  // at position 3.
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool alphabet = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
                          c == '/';
    if (c == '=') {
      ++padding;
    } else if (!alphabet || padding > 0) {
      throw CryptoError("Base64: invalid character at position " + std::to_string(i));
    }
  }
  if (padding > 2) throw CryptoError("Base64: too much padding");
  Bytes out(text.size() / 4 * 3);
  const int size = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                   static_cast<int>(text.size()));
  if (size < 0) Fail("Base64: decoding failed");
  // Takes off the zero bytes that stand for padding: "Zg==" decodes to 3 bytes, and minus 2 leaves
  // the single byte "f".
  out.resize(static_cast<std::size_t>(size) - padding);
  return out;
}

}  // namespace engine::crypto
