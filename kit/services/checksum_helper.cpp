/*
 * Reads a whole file into memory, hashes it and spells the digest as hex text.
 */
#include "kit/services/checksum_helper.hpp"

#include "engine/core/log.hpp"
#include "engine/crypto/crypto.hpp"
#include "engine/io/files.hpp"

std::string ChecksumHelper::GetChecksumMD5(const std::filesystem::path& filePath) {
  const engine::ReadResult<engine::Bytes> read = engine::ReadFileBytes(filePath);
  if (!read.Ok()) {
    engine::Log::Error("An error occurred: " + read.error);
    return {};
  }
  const engine::Bytes digest = engine::crypto::Md5(read.data);
  std::string hex;
  hex.reserve(digest.size() * 2);
  for (const std::uint8_t byte : digest) {
    // The high half goes first and zeros are kept, so byte 0x0a becomes "0a".
    hex += GetHexChar(byte >> 4);
    hex += GetHexChar(byte & 0x0f);
  }
  return hex;
}

// Takes 0 to 15; 11 gives 'a' + 1, which is 'b'.
char ChecksumHelper::GetHexChar(int value) {
  return static_cast<char>(value < 10 ? '0' + value : 'a' + value - 10);
}
