#pragma once
// ObfuscationHelper: the lower-case hex MD5 that names record and level files,
// and a XOR routine over 16-bit character codes.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ObfuscationHelper {

// MD5 of the text's UTF-8 bytes as 32 lower-case hex digits.
std::string HashMD5(std::string_view text);
std::string HashMD5(std::span<const std::uint8_t> bytes);
// The hex digit of 0..15 ("0".."9", "a".."f").
char GetHexChar(int value);
// Character i of the result is input[i] XOR key[i % key length]. An empty
// input comes back unchanged; an empty key throws MissingArgumentError("key").
std::u16string XorObfuscate(std::u16string_view input, std::u16string_view key);

}  // namespace ObfuscationHelper
