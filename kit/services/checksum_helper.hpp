#pragma once
// ChecksumHelper: the MD5 of a file as 32 lower-case hex digits, which the
// remote level list carries per file. A file that cannot be read gives an
// empty text (logged), which matches no checksum, so the file is fetched.

#include <filesystem>
#include <string>

class ChecksumHelper {
 public:
  static std::string GetChecksumMD5(const std::filesystem::path& filePath);
  static char GetHexChar(int value);
};
