/*
 * Checks the crypto functions against published vectors, by round trips and with input they must
 * refuse. FromHex and Counting build the keys, IVs and data. The AES vector tests compare just the
 * leading blocks, because the functions append padding that the published ciphertexts do not have;
 * decrypting the whole output covers the rest.
 */
#include "engine/crypto/crypto.hpp"

#include <gtest/gtest.h>

namespace engine::crypto {
namespace {

// Reads two digits at a time. The i + 1 bound drops an odd last digit silently, so the literals
// need an even length.
Bytes FromHex(std::string_view hex) {
  Bytes out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}

// Yields 0, 1, 2 and so on, wrapping after 255. Counting(16) is 00 01 ... 0f, the key pattern of
// the FIPS 197 examples.
Bytes Counting(std::size_t size) {
  Bytes out(size);
  for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<std::uint8_t>(i);
  return out;
}

TEST(Digest, KnownVectors) {
  EXPECT_EQ(Md5Hex(AsBytes("")), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5Hex(AsBytes("abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Md5Hex(AsBytes("The quick brown fox jumps over the lazy dog")), "9e107d9d372bb6826bd81d3542a419d6");
  EXPECT_EQ(Md5(AsBytes("")).size(), 16u);
  EXPECT_EQ(Sha256Hex(AsBytes("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Sha256Hex(AsBytes("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // Compares raw bytes, so the digest is also checked without going through ToHex.
  EXPECT_EQ(Sha256(AsBytes("abc")), FromHex("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
}

TEST(Hmac, Rfc4231Vectors) {
  EXPECT_EQ(ToHex(HmacSha256(Bytes(20, 0x0b), AsBytes("Hi There"))),
            "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
  EXPECT_EQ(ToHex(HmacSha256(AsBytes("Jefe"), AsBytes("what do ya want for nothing?"))),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  // A key longer than the block is hashed first.
  EXPECT_EQ(ToHex(HmacSha256(Bytes(131, 0xaa), AsBytes("Test Using Larger Than Block-Size Key - Hash Key First"))),
            "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
  // A default view has a null data pointer, which takes the kNoKey branch in HmacSha256.
  EXPECT_EQ(HmacSha256({}, AsBytes("x")).size(), 32u);
}

TEST(AesEcb, Fips197VectorsForEveryKeySize) {
  const Bytes plain = FromHex("00112233445566778899aabbccddeeff");
  const struct {
    std::size_t keySize;
    const char* cipher;
  } cases[] = {
      {16, "69c4e0d86a7b0430d8cdb78070b4c55a"},
      {24, "dda97ca4864cdfe06eaf70a0ec0d7191"},
      {32, "8ea2b7ca516745bfeafc49904b496089"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keySize);
    const Bytes key = Counting(c.keySize);
    const Bytes cipher = AesEcbEncrypt(plain, key);
    ASSERT_EQ(cipher.size(), 32u);  // a whole padding block follows a full block
    // The second block is the encryption of sixteen 0x10 padding bytes, which the vector does not
    // include.
    EXPECT_EQ(ToHex(ByteView(cipher).first(16)), c.cipher);
    EXPECT_EQ(AesEcbDecrypt(cipher, key), plain);
  }
}

TEST(AesCbc, Sp800_38aVectors) {
  const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
  const Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
  const Bytes key128 = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
  const Bytes cipher128 = AesCbcEncrypt(plain, key128, iv);
  ASSERT_EQ(cipher128.size(), 48u);
  // In CBC the second block depends on the first ciphertext block, so matching all 32 bytes also
  // proves the chaining.
  EXPECT_EQ(ToHex(ByteView(cipher128).first(32)), "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2");
  EXPECT_EQ(AesCbcDecrypt(cipher128, key128, iv), plain);

  const Bytes key256 = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  const Bytes cipher256 = AesCbcEncrypt(plain, key256, iv);
  EXPECT_EQ(ToHex(ByteView(cipher256).first(32)), "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d");
  EXPECT_EQ(AesCbcDecrypt(cipher256, key256, iv), plain);
}

TEST(AesCbc, PaddingRoundsUpToTheNextBlock) {
  const std::string key(32, 'k');
  const std::string iv(16, 'i');
  // The sizes sit on both sides of the block limits: 15 bytes give 16, while 16 and 17 both give
  // 32.
  for (const std::size_t size : {0u, 1u, 15u, 16u, 17u, 31u, 32u}) {
    SCOPED_TRACE(size);
    const Bytes plain = Counting(size);
    const Bytes cipher = AesCbcEncrypt(plain, AsBytes(key), AsBytes(iv));
    EXPECT_EQ(cipher.size(), (size / 16 + 1) * 16);
    EXPECT_EQ(AesCbcDecrypt(cipher, AsBytes(key), AsBytes(iv)), plain);
  }
}

TEST(Aes, BadInputThrowsInsteadOfReturningGarbage) {
  const Bytes key = Counting(16);
  const Bytes iv = Counting(16);
  // The raw FIPS block deciphers to ...ff, which is not valid PKCS7 padding.
  EXPECT_THROW(AesEcbDecrypt(FromHex("69c4e0d86a7b0430d8cdb78070b4c55a"), key), CryptoError);
  // This and the next four cases are refused by the size checks in AesRun and AesCipher, before
  // any cipher context exists.
  EXPECT_THROW(AesCbcDecrypt(Bytes(15, 1), key, iv), CryptoError);
  EXPECT_THROW(AesCbcDecrypt({}, key, iv), CryptoError);
  EXPECT_THROW(AesCbcEncrypt(AsBytes("x"), Counting(10), iv), CryptoError);
  EXPECT_THROW(AesCbcEncrypt(AsBytes("x"), key, Counting(8)), CryptoError);
  EXPECT_THROW(AesEcbEncrypt(AsBytes("x"), {}), CryptoError);
  // Repeats the call to read its message: "bad padding" shows that the refusal came from the final
  // step and not from a length check. FAIL() is reached only if nothing was thrown.
  try {
    AesEcbDecrypt(FromHex("69c4e0d86a7b0430d8cdb78070b4c55a"), key);
    FAIL();
  } catch (const CryptoError& error) {
    EXPECT_NE(std::string(error.what()).find("bad padding"), std::string::npos) << error.what();
  }
}

TEST(Base64, Rfc4648VectorsRoundTrip) {
  // The lengths 0 to 6 go through each padding case: none, one '=' and two.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},           {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(Base64Encode(AsBytes(plain)), encoded);
    EXPECT_EQ(ToText(Base64Decode(encoded)), plain);
  }
  // The 256 byte values make 85 full groups and one byte over, so the text contains '+' and '/'
  // and ends in two '='.
  const Bytes all = Counting(256);
  EXPECT_EQ(Base64Decode(Base64Encode(all)), all);
}

TEST(Base64, DecodeRejectsInvalidText) {
  // "Zg=", "Zg" and the two texts with a blank or newline fail on length. "Z===" and "Zm9v===="
  // have too much padding, and the other three hold a character that is not allowed where it
  // stands.
  for (const char* bad : {"Zg=", "Zg", "Z===", "Zg=a", "Zm9v\n", " Zm9v", "Zm-v", "Zm9v====", "=Zm9"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(Base64Decode(bad), CryptoError);
  }
}

}  // namespace
}  // namespace engine::crypto
